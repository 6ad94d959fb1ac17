#pragma once

#include "game/Hotfix/GameDocument/Table/MinionTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>

// The minions, one row per level of each minion.
class MinionTable : public DataTable<MinionTable, MinionTableEntry> {
public:
  static constexpr int32_t IdStep = 1000; // row ids are a minion id plus a level from 0 to 999

  static int32_t GetMinionEntryId(int32_t id, int32_t level) { return id + level; }
  static int32_t GetMinionId(int32_t entryId) { return entryId / IdStep * IdStep; }
  static int32_t GetMinionLevel(int32_t entryId) { return entryId % IdStep; }
};
