#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <memory>
#include <string>
#include <string_view>

// Reads and writes scene map documents: one JSON object whose keys are the fields of SceneInfo and
// its records. A missing key keeps the field's default; a document that is not JSON, or whose values
// have the wrong type, is reported with its path and the error and yields no map.
class SceneInfoJson {
public:
  struct Options {
    // Refuse keys that no record knows (for hand-written sources, where they are typos).
    bool rejectUnknownKeys = false;
    // Use the defaults of the authoring side (refresh 300 s, count 1, 1 × 1 characters facing
    // Down) instead of the document's.
    bool authoringDefaults = false;
  };

  // The map, or null: empty text gives no map; a malformed document is logged as an error naming
  // the path. When `error` is given it receives the message.
  static std::unique_ptr<SceneInfo> Read(std::string_view text, std::string_view path);
  static std::unique_ptr<SceneInfo> Read(std::string_view text, std::string_view path, const Options& options,
                                         std::string* error = nullptr);
  // Reads a file from disk (tools and tests); a missing file is reported like a malformed one.
  static std::unique_ptr<SceneInfo> ReadFile(const std::string& filePath, std::string* error = nullptr);

  // The document of the map: every key written, one record per line.
  static std::string Write(const SceneInfo& sceneInfo);
};
