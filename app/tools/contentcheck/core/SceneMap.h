#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ContentCheck {

struct GridArea {
  int64_t x = 0, y = 0, width = 0, height = 0;

  // Inclusive membership, as doors and safe areas test it: x … x + width by y … y + height.
  bool Contains(int64_t px, int64_t py) const {
    return x <= px && px <= x + width && y <= py && py <= y + height;
  }
  static GridArea Read(const nlohmann::json& json);
};

// One scene map document, read for checking: its grid and the cells reachable from the born area.
class SceneMap {
public:
  // An empty map (no cells) when the text is not a scene map, or one the game refuses; the reason
  // is in Error(). `path` names the map in that reason.
  static SceneMap Parse(const std::string& text, const std::string& path = "the scene map");

  const std::string& Error() const { return mError; }
  const nlohmann::json& Json() const { return mJson; }
  int64_t Width() const { return mWidth; }
  int64_t Height() const { return mHeight; }
  bool OnGrid(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }
  bool Walkable(int64_t x, int64_t y) const;
  bool Reachable(int64_t x, int64_t y) const;
  // The door with that id (the first), or null.
  const nlohmann::json* Door(int64_t id) const;
  // Where a hero arriving through the door stands: the export area's corner shifted by half the
  // door's own size, or the door's centre without an export area.
  static std::pair<int64_t, int64_t> ExportPoint(const nlohmann::json& door);

private:
  void FindReachable();

  nlohmann::json mJson;
  std::string mError;
  int64_t mWidth = 0;
  int64_t mHeight = 0;
  std::vector<bool> mWalkable;
  std::vector<bool> mReachable;
};

} // namespace ContentCheck
