#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <memory>
#include <string>
#include <string_view>

// Reads and writes scene map documents: one JSON object whose keys are the fields of SceneInfo and
// its records. A missing key keeps the field's default; a document that is not JSON, or whose values
// have the wrong type, is reported with its path and the error and yields no map.
//
// Every map is also bounded (Limits): a size of 1 … MaxSide by 1 … MaxSide cells; every area (born
// area, monster points, safe areas, doors and their exit areas) and every character's footprint
// inside the grid, footprints at most MaxFootprint cells wide and high; refresh times and monster
// counts within sane ranges. A map outside them is refused like a malformed one, naming the value,
// so that nothing downstream (cell lists, footprints, door points) meets a size it cannot handle.
class SceneInfoJson {
public:
  struct Limits {
    static constexpr int32_t MaxSide = 1024;         // columns or rows of a map
    static constexpr int32_t MaxFootprint = 16;      // a character's width or height in cells
    static constexpr int32_t MaxRefreshTime = 86400; // seconds between a monster point's refreshes
    static constexpr int32_t MaxMonsterCount = 1000; // monsters of one id a point keeps up
  };

  struct Options {
    // Refuse keys that no record knows (for hand-written sources, where they are typos).
    bool rejectUnknownKeys = false;
    // Use the defaults of the authoring side (refresh 300 s, count 1, 1 × 1 characters facing
    // Down) instead of the document's.
    bool authoringDefaults = false;
    // The document holds only some records of a map (a converter's side file, without size or
    // cells): its limits are checked once it is part of a whole map.
    bool partial = false;
  };

  // The map, or null: empty text gives no map; a malformed document is logged as an error naming
  // the path. When `error` is given it receives the message.
  static std::unique_ptr<SceneInfo> Read(std::string_view text, std::string_view path);
  static std::unique_ptr<SceneInfo> Read(std::string_view text, std::string_view path, const Options& options,
                                         std::string* error = nullptr);
  // Reads a file from disk (tools and tests); a missing file is reported like a malformed one.
  static std::unique_ptr<SceneInfo> ReadFile(const std::string& filePath, std::string* error = nullptr);

  // The first value of the map outside Limits, as "<path>: <what> (expected <range>)", or empty.
  static std::string CheckLimits(const SceneInfo& sceneInfo);

  // The document of the map: every key written, one record per line.
  static std::string Write(const SceneInfo& sceneInfo);
};
