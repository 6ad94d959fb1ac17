#pragma once

#include "app/game/runner/CharacterVisit.h"

#include <cstdint>

class AutoplayHand;
class GameMode;

// A journey of the automatic player through the transfer screen: up to the transfer character,
// a tap on it, then a tap on the destination's cell. Only journeys the bag can pay are begun.
class TravelRoutine {
public:
  // The transfer character of every scene.
  static constexpr int32_t TransferNpcId = 100;

  // One decision of a journey to `targetSceneId`; true while one is under way (the caller leaves
  // the automatic fight off meanwhile).
  bool Step(GameMode& mode, int32_t targetSceneId, AutoplayHand& hand);
  bool UnderWay() const { return mUnderWay; }

private:
  // Taps the destination's cell on the open transfer screen; false when it is not drawn.
  static bool ChooseDestination(int32_t targetSceneId, AutoplayHand& hand);

  // Decisions a journey may take before it goes by the transfer's own request (a character that
  // cannot be reached or tapped must not stop the player for good).
  static constexpr int MaxDecisions = 90;

  CharacterVisit mVisit;
  bool mUnderWay = false;
  int mDecisions = 0; // decisions of the journey under way
};
