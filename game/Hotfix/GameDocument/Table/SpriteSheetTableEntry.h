#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the SpriteSheet document, by number.
enum class SpriteSheetTableHeader : size_t {
  Id = 0,
  PathFileName = 1,
};

// One row of the SpriteSheet document.
class SpriteSheetTableEntry : public DataTableEntry {
public:
  std::string id;           // atlas name
  std::string pathFileName; // asset path of the sprite atlas

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const SpriteSheetTableEntry&) const = default;
};
