#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillContent.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A summon: which minion comes.
class MinionContent : public SkillContent {
public:
  int32_t minionEntryId = 0; // Minion table row id: kind + level

  static std::optional<MinionContent> Parse(std::string_view json, int32_t rowId);
};
