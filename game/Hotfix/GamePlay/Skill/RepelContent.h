#pragma once
#include "game/Hotfix/GamePlay/Skill/BuffInfo.h"
#include "game/Hotfix/GamePlay/Skill/SkillContent.h"

#include <optional>
#include <string_view>
#include <vector>

// A knock-back: the level lead the caster needs over a target, and the buffs (the repel buff) brought.
class RepelContent : public SkillContent {
public:
  int32_t levelLimit = 0; // caster level − target level must be at least this
  std::vector<BuffInfo> buffInfoList;

  static std::optional<RepelContent> Parse(std::string_view json, int32_t rowId);
};
