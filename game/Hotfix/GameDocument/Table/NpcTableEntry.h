#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Npc document, by number.
enum class NpcTableHeader : size_t {
  Id = 0,
  Name = 1,
  ModelId = 2,
};

// One row of the Npc document.
class NpcTableEntry : public DataTableEntry {
public:
  int32_t id = 0;      // character id
  std::string name;    // display name
  int32_t modelId = 0; // Model id

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const NpcTableEntry&) const = default;
};
