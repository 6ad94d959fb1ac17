#pragma once

#include "game/Package/DataTable/DataPair.h"
#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the StoreItem document, by number.
enum class StoreItemTableHeader : size_t {
  Id = 0,
  Content = 1,
  Price = 2,
  Discount = 3,
  LimitType = 4,
  LimitCount = 5,
};

// One row of the StoreItem document.
class StoreItemTableEntry : public DataTableEntry {
public:
  int32_t id = 0;                                  // goods id
  std::optional<std::vector<std::string>> content; // goods type, item id, item count (null for an empty cell)
  std::optional<DataPair<int32_t, int32_t>>
      price;              // item id paid with, and its count (null for an empty or short cell)
  float discount = 0;     // price factor shown as a discount
  int32_t limitType = 0;  // purchase limit kind
  int32_t limitCount = 0; // purchases allowed

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const StoreItemTableEntry&) const = default;
};
