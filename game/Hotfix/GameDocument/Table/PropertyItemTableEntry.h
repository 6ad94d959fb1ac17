#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the PropertyItem document, by number.
enum class PropertyItemTableHeader : size_t {
  Id = 0,
  Name = 1,
  MinValue = 2,
  MaxValue = 3,
  MaxValueProperty = 4,
  FormatType = 5,
};

// One row of the PropertyItem document.
class PropertyItemTableEntry : public DataTableEntry {
public:
  int32_t id = 0;               // property type (a multiple of IdStep)
  std::string name;             // display name
  float minValue = 0;           // lower bound
  float maxValue = 0;           // upper bound
  int32_t maxValueProperty = 0; // type of the property that caps this one
  int32_t formatType = 0;       // 0: shown by the id's value kind; other: always as a percentage

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const PropertyItemTableEntry&) const = default;
};
