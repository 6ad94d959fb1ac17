#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillTargetInfo.h"

// The fighters in a width × height rectangle of cells around the caster or around its target.
class AreaGroupTargetInfo : public SkillTargetInfo {
public:
  Kind GetKind() const override { return Kind::AreaGroup; }

  uint8_t targetType = 0; // 0: around the caster; otherwise around its current target, listed first
  uint8_t origin = 0;     // 0: the rectangle starts at the centre's cell; 1: centred on it
  int32_t width = 0;
  int32_t height = 0;
  int32_t count = -1; // at most this many fighters; negative: no limit
};
