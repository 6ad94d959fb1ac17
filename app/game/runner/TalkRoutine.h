#pragma once

#include "app/game/runner/CharacterVisit.h"

#include <cstdint>
#include <set>

class AutoplayHand;
class GameMode;

// The automatic player talks to every character of the scenes once, as a newcomer would: up to
// the character, a tap on it, then taps through the conversation until it closes. The transfer
// character is left to journeys.
class TalkRoutine {
public:
  // One decision; true while a conversation is being sought or read.
  bool Step(GameMode& mode, AutoplayHand& hand);
  const std::set<int32_t>& Talked() const { return mTalked; }

private:
  // A character of this scene not talked to yet, or 0.
  int32_t NextCharacter(GameMode& mode) const;

  CharacterVisit mVisit;
  int32_t mCurrent = 0;      // the character being walked to
  int mWalkDecisions = 0;    // decisions spent on the way to it
  std::set<int32_t> mTalked; // characters whose conversation was opened (or given up on)
};
