#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Item document, by number.
enum class ItemTableHeader : size_t {
  Id = 0,
  Name = 1,
  Type = 2,
  Visibility = 3,
  Quality = 4,
  MaxCountLimit = 5,
  SellPrice = 6,
  Content = 7,
  Description = 8,
  IconPathFileName = 9,
};

// One row of the Item document.
class ItemTableEntry : public DataTableEntry {
public:
  std::string id;               // item id
  std::string name;             // display name
  int32_t type = 0;             // item type (the type constants of ItemTable)
  bool visibility = false;      // shown in the bag
  uint8_t quality = 0;          // quality grade
  int64_t maxCountLimit = 0;    // below 0: stackable; 0 or above: one record per item
  std::string sellPrice;        // sell price
  std::string content;          // potion: property id and amount as "id,amount"; gift bag: what it
                                // holds as "type,id,count" groups at vertical bars
  std::string description;      // description text
  std::string iconPathFileName; // asset path of the icon

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const ItemTableEntry&) const = default;
};
