#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the EffectText document, by number.
enum class EffectTextTableHeader : size_t {
  Id = 0,
  PathFileName = 1,
};

// One row of the EffectText document.
class EffectTextTableEntry : public DataTableEntry {
public:
  std::string id;           // floating text key
  std::string pathFileName; // asset path of the floating-text template

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const EffectTextTableEntry&) const = default;
};
