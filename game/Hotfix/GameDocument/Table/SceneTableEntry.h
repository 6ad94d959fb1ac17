#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the Scene document, by number.
enum class SceneTableHeader : size_t {
  Id = 0,
  Name = 1,
  OpenLevel = 2,
  ConfigPath = 3,
  MapPath = 4,
  Sound = 5,
};

// One row of the Scene document.
class SceneTableEntry : public DataTableEntry {
public:
  int32_t id = 0;         // scene id
  std::string name;       // display name
  int32_t openLevel = 0;  // player level that opens the scene
  std::string configPath; // asset path of the scene map document
  std::string mapPath;    // asset path of the map object
  std::string sound;      // Sound key of the scene's music

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const SceneTableEntry&) const = default;
};
