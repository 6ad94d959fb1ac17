#pragma once

#include "game/Hotfix/GameDocument/Table/BuffTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>

// The buffs, one row per level of each buff.
class BuffTable : public DataTable<BuffTable, BuffTableEntry> {
public:
  static constexpr int32_t ID_STEP = 100; // row ids are a buff's base id plus a level from 0 to 99

  // The row id of a buff number and a level: id × 100 + level.
  static int32_t GetEntryId(int32_t id, int32_t level) { return id * ID_STEP + level; }
  // The base id (a multiple of 100) of a row id.
  static int32_t GetBuffId(int32_t entryId) { return entryId / ID_STEP * ID_STEP; }
  static int32_t GetBuffLevel(int32_t entryIndex) { return entryIndex % ID_STEP; }
};
