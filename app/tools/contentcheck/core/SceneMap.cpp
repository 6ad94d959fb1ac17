/*
 * Turns a scene map's text into a grid of walkable cells and a flood fill of those the hero can
 * get to, then answers questions about cells, doors and arrival points. Parse rejects bad input in
 * stages, leaving the reason in mError, and runs FindReachable last because the fill needs the
 * finished walkable cells. Both grids are flat arrays indexed x + y * width.
 */
#include "app/tools/contentcheck/core/SceneMap.h"

#include "app/tools/contentcheck/core/JsonFields.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <algorithm>
#include <deque>

namespace ContentCheck {

GridArea GridArea::Read(const nlohmann::json& json) {
  return {IntegerField(json, "x"), IntegerField(json, "y"), IntegerField(json, "width"),
          IntegerField(json, "height")};
}

SceneMap SceneMap::Parse(const std::string& text, const std::string& path) {
  SceneMap map;
  // With exceptions off, broken text yields a discarded value, which is not an object and so ends
  // in the error below.
  map.mJson = nlohmann::json::parse(text, nullptr, false);
  if (!map.mJson.is_object()) {
    map.mError = "the document is not a JSON object";
    return map;
  }
  // What the game refuses (sizes, areas and footprints off the grid or beyond their limits) is
  // not checked further: the rules below walk areas and footprints cell by cell.
  std::string refused;
  if (!SceneInfoJson::Read(text, path, SceneInfoJson::Options{}, &refused)) {
    map.mError = refused;
    return map;
  }
  map.mWidth = IntegerField(map.mJson, "width");
  map.mHeight = IntegerField(map.mJson, "height");
  const auto& cells =
      map.mJson.contains("cellInfoList") ? map.mJson["cellInfoList"] : nlohmann::json::array();
  if (map.mWidth <= 0 || map.mHeight <= 0 || !cells.is_array() ||
      cells.size() != static_cast<size_t>(map.mWidth * map.mHeight)) {
    map.mError = "cellInfoList must hold width × height cells, row by row from the bottom";
    // Zero sizes make OnGrid false for every cell, so the lookups do not index the empty cell
    // vectors.
    map.mWidth = map.mHeight = 0;
    return map;
  }
  for (const auto& cell : cells) {
    map.mWalkable.push_back(cell.is_object() && cell.value("walkable", false));
  }
  map.FindReachable();
  return map;
}

bool SceneMap::Walkable(int64_t x, int64_t y) const {
  // The grid test comes first and guards the index; at width 10, cell (3, 2) is entry 23.
  return OnGrid(x, y) && mWalkable[static_cast<size_t>(x + y * mWidth)];
}

bool SceneMap::Reachable(int64_t x, int64_t y) const {
  return OnGrid(x, y) && mReachable[static_cast<size_t>(x + y * mWidth)];
}

const nlohmann::json* SceneMap::Door(int64_t id) const {
  if (!mJson.contains("drooInfoList"))
    return nullptr;
  for (const auto& door : mJson["drooInfoList"]) {
    if (IntegerField(door, "id", -1) == id)
      return &door;
  }
  return nullptr;
}

std::pair<int64_t, int64_t> SceneMap::ExportPoint(const nlohmann::json& door) {
  const GridArea area = GridArea::Read(door);
  if (!door.contains("exportInfo") || !door["exportInfo"].is_object()) {
    // Integer division drops the half: x 4 with width 3 gives 11 / 2 = 5.
    return {(2 * area.x + area.width) / 2, (2 * area.y + area.height) / 2};
  }
  const GridArea exit = GridArea::Read(door["exportInfo"]);
  return {(2 * exit.x + area.width) / 2, (2 * exit.y + area.height) / 2};
}

void SceneMap::FindReachable() {
  // The hero walks the eight neighbour steps from any cell of its born area.
  mReachable.assign(mWalkable.size(), false);
  std::deque<std::pair<int64_t, int64_t>> open;
  const GridArea born = GridArea::Read(mJson.value("bornAreaInfo", nlohmann::json::object()));
  // A width or height of 0 still covers one cell, so a born area without a size can start the
  // fill.
  for (int64_t y = born.y; y < born.y + std::max<int64_t>(born.height, 1); ++y) {
    for (int64_t x = born.x; x < born.x + std::max<int64_t>(born.width, 1); ++x) {
      if (Walkable(x, y) && !Reachable(x, y)) {
        // Marked when queued, not when taken out, so that no cell enters the queue twice.
        mReachable[static_cast<size_t>(x + y * mWidth)] = true;
        open.emplace_back(x, y);
      }
    }
  }
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    for (int64_t dy = -1; dy <= 1; ++dy) {
      for (int64_t dx = -1; dx <= 1; ++dx) {
        // The step (0, 0) needs no exception, since that cell is already marked.
        if (Walkable(x + dx, y + dy) && !Reachable(x + dx, y + dy)) {
          mReachable[static_cast<size_t>(x + dx + (y + dy) * mWidth)] = true;
          open.emplace_back(x + dx, y + dy);
        }
      }
    }
  }
}

} // namespace ContentCheck
