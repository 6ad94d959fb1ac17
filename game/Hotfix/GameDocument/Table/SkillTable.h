#pragma once

#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>
#include <memory>

// The skills, one row per level of each skill.
class SkillTable : public DataTable<SkillTable, SkillTableEntry> {
public:
  static constexpr int32_t IdStep = 1000; // row ids are a skill id plus a level from 0 to 999

  // The row of a skill at a level, or null.
  static std::shared_ptr<const SkillTableEntry> GetSkillTableEntry(int32_t id, int32_t level) {
    return instance().GetEntry(GetEntryId(id, level));
  }
  // id + level; a sum past the 32-bit range names no row (NoEntryId).
  static int32_t GetEntryId(int32_t id, int32_t level) {
    const int64_t entryId = static_cast<int64_t>(id) + level;
    return entryId < INT32_MIN || entryId > INT32_MAX ? NoEntryId : static_cast<int32_t>(entryId);
  }
  static constexpr int32_t NoEntryId = INT32_MIN; // no skill row has it
  static int32_t GetSkillId(int32_t entryId) { return entryId / IdStep * IdStep; }
  static int32_t GetSkillLevel(int32_t entryId) { return entryId % IdStep; }
};
