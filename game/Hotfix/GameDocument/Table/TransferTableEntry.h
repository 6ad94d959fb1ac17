#pragma once

#include "game/Package/DataTable/DataTableEntry.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The columns of the Transfer document, by number.
enum class TransferTableHeader : size_t {
  Id = 0,
  Price = 1,
  DoorId = 2,
};

// One row of the Transfer document.
class TransferTableEntry : public DataTableEntry {
public:
  int32_t id = 0;                    // destination scene id
  std::optional<TypeItemData> price; // cost of the journey (null unless "type,id,count")
  int32_t doorId = 0;                // arrival door

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const TransferTableEntry&) const = default;
};
