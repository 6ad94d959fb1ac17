#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Guide document, by number.
enum class GuideTableHeader : size_t {
  Id = 0,
  SoundId = 1,
  Content = 2,
  DialogPosition = 3,
};

// One row of the Guide document.
class GuideTableEntry : public DataTableEntry {
public:
  int32_t id = 0;             // guide step id
  std::string soundId;        // Sound key
  std::string content;        // guide text
  std::string dialogPosition; // where the dialog shows

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const GuideTableEntry&) const = default;
};
