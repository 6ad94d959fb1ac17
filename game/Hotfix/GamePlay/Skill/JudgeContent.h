#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillContent.h"

#include <cstdint>
#include <optional>
#include <string_view>

// An instant kill: the level margin that makes a target immune, and the chance of the kill.
class JudgeContent : public SkillContent {
public:
  int32_t levelLimit = 0; // a target this many levels above the caster (or more) is too strong
  float rate = 0.0F;      // chance 0 … 1 of the kill

  static std::optional<JudgeContent> Parse(std::string_view json, int32_t rowId);
};
