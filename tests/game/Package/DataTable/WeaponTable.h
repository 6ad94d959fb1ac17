#pragma once

#include "game/Package/DataTable/DataTable.h"
#include "game/Package/DataTable/DataTableEntry.h"

#include <optional>
#include <string>
#include <vector>

// A small table for the tests: id, name, power and a cost list.
class WeaponTableEntry : public DataTableEntry {
public:
  int32_t id = 0;
  std::string name;
  float power = 0;
  std::optional<std::vector<TypeItemData>> cost;

  void ParseEntry(const DataTableRow& row) override {
    id = row.ReadInt(0);
    name = row.ReadText(1);
    power = row.ReadFloat(2);
    cost = row.ReadTypeItemDataList(3);
  }
  bool operator==(const WeaponTableEntry&) const = default;
};

class WeaponTable : public DataTable<WeaponTable, WeaponTableEntry> {};
