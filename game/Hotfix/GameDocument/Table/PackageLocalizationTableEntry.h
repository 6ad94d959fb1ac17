#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the PackageLocalization document, by number.
enum class PackageLocalizationTableHeader : size_t {
  Id = 0,
  ChineseText = 1,
};

// One row of the PackageLocalization document.
class PackageLocalizationTableEntry : public DataTableEntry {
public:
  std::string id;          // text id
  std::string chineseText; // the text shown

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const PackageLocalizationTableEntry&) const = default;
};
