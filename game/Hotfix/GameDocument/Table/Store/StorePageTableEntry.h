#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the StorePage document, by number.
enum class StorePageTableHeader : size_t {
  Id = 0,
  Content = 1,
};

// One row of the StorePage document.
class StorePageTableEntry : public DataTableEntry {
public:
  int32_t id = 0; // page id
  std::optional<std::vector<int32_t>>
      content; // StoreItem ids of the page in display order (null for an empty cell)

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const StorePageTableEntry&) const = default;
};
