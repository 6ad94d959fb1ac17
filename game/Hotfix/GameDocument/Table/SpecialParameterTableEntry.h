#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the SpecialParameter document, by number.
enum class SpecialParameterTableHeader : size_t {
  Id = 0,
  Content = 1,
};

// One row of the SpecialParameter document.
class SpecialParameterTableEntry : public DataTableEntry {
public:
  std::string id;      // parameter name
  std::string content; // the value, read by the getters

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const SpecialParameterTableEntry&) const = default;
};
