#pragma once

#include "game/Package/DataTable/DataPair.h"
#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the Upgrade document, by number.
enum class UpgradeTableHeader : size_t {
  Id = 0,
  Property = 1,
  NextLevelCost = 2,
};

// One row of the Upgrade document.
class UpgradeTableEntry : public DataTableEntry {
public:
  int32_t id = 0; // upgrade level
  std::optional<std::vector<DataPair<int32_t, float>>>
      property; // property id and value added at this level (null for an empty cell)
  std::optional<std::vector<TypeItemData>> nextLevelCost; // cost of the next level (null for an empty cell)

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const UpgradeTableEntry&) const = default;
};
