#pragma once

#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the Player document, by number.
enum class PlayerTableHeader : size_t {
  Id = 0,
  NextLevelExp = 1,
  Property = 2,
  TiLiAward = 3,
  DiamondAward = 4,
  DailyAward = 5,
};

// One row of the Player document.
class PlayerTableEntry : public DataTableEntry {
public:
  int32_t id = 0;           // player level
  int32_t nextLevelExp = 0; // experience from this level to the next
  std::string property;     // the hero's base property id/value pairs at '|'
  std::optional<std::vector<TypeItemData>>
      tiLiAwardList; // what a stamina video grants at this level (null for an empty cell)
  std::optional<std::vector<TypeItemData>>
      diamondAwardList; // what a diamond video grants at this level (null for an empty cell)
  std::optional<std::vector<TypeItemData>> dailyAwardList; // daily award (null for an empty cell)

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const PlayerTableEntry&) const = default;
};
