#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Localization document, by number.
enum class LocalizationTableHeader : size_t {
  Id = 0,
  ChineseText = 1,
};

// One row of the Localization document.
class LocalizationTableEntry : public DataTableEntry {
public:
  std::string id;          // text id
  std::string chineseText; // the text shown

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const LocalizationTableEntry&) const = default;
};
