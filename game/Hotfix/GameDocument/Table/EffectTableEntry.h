#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Effect document, by number.
enum class EffectTableHeader : size_t {
  Id = 0,
  Type = 1,
  PathFileName = 2,
  SoundId = 3,
};

// One row of the Effect document.
class EffectTableEntry : public DataTableEntry {
public:
  std::string id;           // effect key
  uint8_t type = 0;         // effect kind
  std::string pathFileName; // asset path of the effect
  std::string soundId;      // Sound key played with it

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const EffectTableEntry&) const = default;
};
