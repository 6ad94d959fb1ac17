#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Checks a set of scene maps for what makes a scene unplayable: born areas and arrival points off
// walkable cells, monster points, doors and characters the hero cannot walk to, and doors whose
// target scene or door does not exist.
class MapChecker {
public:
  struct Map {
    int32_t sceneId = 0;
    std::string path;                     // for the messages
    std::unique_ptr<SceneInfo> sceneInfo; // null when the document did not read
  };

  // Adds a map to the set. A map without SceneInfo is reported as unreadable.
  void AddMap(int32_t sceneId, std::string path, std::unique_ptr<SceneInfo> sceneInfo);
  // Reads Scene<id>.json files: a file, or every such file of a folder. False (with a problem
  // noted) when a path is neither.
  bool AddPath(const std::filesystem::path& path);
  size_t MapCount() const { return mMaps.size(); }

  // One line per problem, "<path>: <what>"; empty when every map passes.
  std::vector<std::string> Check() const;

  // The cells the hero can reach from the born area, by the path finder's eight steps over free
  // walkable cells (cells under guards and characters are not free). Index = x + y × width.
  static std::vector<bool> ReachableFromBornArea(const SceneInfo& sceneInfo);

private:
  void CheckMap(const Map& map, std::vector<std::string>& problems) const;
  const Map* FindMap(int32_t sceneId) const;

  std::vector<Map> mMaps;
  std::vector<std::string> mAddProblems;
};
