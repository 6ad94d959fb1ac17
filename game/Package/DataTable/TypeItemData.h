#pragma once

#include <cstdint>

// An amount of one bag item: the currency of awards, costs and prices.
// Cell form "type,id,count".
struct TypeItemData {
  int32_t type = 0;  // the item table's Type of the item
  int32_t id = 0;    // item id
  int64_t count = 0; // how many

  bool operator==(const TypeItemData&) const = default;
};
