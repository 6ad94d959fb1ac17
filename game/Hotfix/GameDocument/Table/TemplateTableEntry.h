#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Template document, by number.
enum class TemplateTableHeader : size_t {
  Id = 0,
};

// One row of the Template document.
class TemplateTableEntry : public DataTableEntry {
public:
  int32_t id = 0; // row id

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const TemplateTableEntry&) const = default;
};
