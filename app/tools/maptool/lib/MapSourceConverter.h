#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns a readable map source (a text grid of '.' walkable and '#' blocked cells, top row first,
// plus a side file of points in the scene map document's own keys) into the scene map.
class MapSourceConverter {
public:
  struct Result {
    std::unique_ptr<SceneInfo> sceneInfo; // null when there were errors
    std::vector<std::string> errors;      // "<path>:<line>:<column>: <what>" or "<path>: <what>"
  };

  // The grid alone: width, height and the cells.
  static Result ParseGrid(std::string_view gridText, std::string_view gridPath);
  // The grid and its side file (empty side text: no points).
  static Result Convert(std::string_view gridText, std::string_view gridPath, std::string_view pointsText,
                        std::string_view pointsPath);
  // Reads Scene<id>.txt and the Scene<id>.points.json beside it (when present).
  static Result ConvertFile(const std::filesystem::path& gridPath);
  // The side file that belongs to a grid file.
  static std::filesystem::path PointsPathFor(const std::filesystem::path& gridPath);
  // The scene id of a file named Scene<id>.<anything>, or none.
  static std::optional<int32_t> SceneIdOf(const std::filesystem::path& path);
};
