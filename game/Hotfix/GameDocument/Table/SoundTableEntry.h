#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Sound document, by number.
enum class SoundTableHeader : size_t {
  Id = 0,
  PathFileName = 1,
  SoundType = 2,
  PlayCount = 3,
};

// One row of the Sound document.
class SoundTableEntry : public DataTableEntry {
public:
  std::string id;           // sound key
  std::string pathFileName; // asset path of the clip
  int32_t soundType = 0;    // ESoundType: music 0, audio 1
  int32_t playCount = 0;    // how many may play at once

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const SoundTableEntry&) const = default;
};
