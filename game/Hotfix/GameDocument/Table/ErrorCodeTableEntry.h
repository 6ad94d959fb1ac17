#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the ErrorCode document, by number.
enum class ErrorCodeTableHeader : size_t {
  Id = 0,
  ChineseText = 1,
};

// One row of the ErrorCode document.
class ErrorCodeTableEntry : public DataTableEntry {
public:
  std::string id;          // error code, a signed number
  std::string chineseText; // the message shown

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const ErrorCodeTableEntry&) const = default;
};
