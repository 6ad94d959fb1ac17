#pragma once

#include <cstdint>

class AutoplayHand;
class GameMode;

// How the automatic player reaches a character of the scene, as a player would: the automatic
// fight switched off on the battle screen, a walk up to the character, then a tap on its figure.
class CharacterVisit {
public:
  // How close (cells) the hero walks before it taps; the camera then shows both.
  static constexpr int32_t TapDistance = 3;

  // One decision on the way; true once the tap on the character has been queued. False while the
  // hero is on its way, and when the scene has no such character (`Missing` tells).
  bool Step(GameMode& mode, int32_t npcId, AutoplayHand& hand);
  bool Missing() const { return mMissing; }
  // The hero stands by the character, but the interface covers all of its figure.
  bool Covered() const { return mCovered; }

private:
  bool mMissing = false; // the scene has no character of that id
  bool mCovered = false; // the last try found the figure under the interface
};
