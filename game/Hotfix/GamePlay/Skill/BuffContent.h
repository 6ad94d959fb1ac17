#pragma once
#include "game/Hotfix/GamePlay/Skill/BuffInfo.h"
#include "game/Hotfix/GamePlay/Skill/SkillContent.h"

#include <optional>
#include <string_view>
#include <vector>

// The buffs a bullet or cure skill brings: {"buffInfoList":[{"p":0.5,"id":300}]}.
class BuffContent : public SkillContent {
public:
  std::vector<BuffInfo> buffInfoList;

  // None for an empty text or one that is not a JSON object (logged with the row).
  static std::optional<BuffContent> Parse(std::string_view json, int32_t rowId);
};
