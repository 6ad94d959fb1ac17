#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillTargetInfo.h"

// The fighters in a band of width × height cells in front of the caster, along its own facing.
class DirectionGroupTargetInfo : public SkillTargetInfo {
public:
  Kind GetKind() const override { return Kind::DirectionGroup; }

  uint8_t direction = 0; // read from the row, but the caster's facing is what counts
  int32_t width = 0;     // cells across the facing
  int32_t height = 0;    // cells along the facing
  int32_t count = -1;    // at most this many fighters; negative: no limit
};
