/*
 * Runs the path finder over a map, asking IsCellWalkable about each cell, and turns the resulting
 * points into text.
 */
#include "app/tools/maptool/lib/MapPathQuery.h"

#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include <fmt/format.h>

std::string MapPathQuery::Describe(const SceneInfo& sceneInfo, Vector2Int start, Vector2Int end,
                                   bool canWalkCorner) {
  AStar searcher;
  std::vector<Vector2Int> path;
  if (!searcher.GetPath(start.x, start.y, end.x, end.y, canWalkCorner, path,
                        [&sceneInfo](int32_t x, int32_t y) { return sceneInfo.IsCellWalkable(x, y); })) {
    return "no path";
  }
  std::string text;
  for (Vector2Int p : path) {
    // The blank goes before each point but the first, so none trails at the end.
    text += fmt::format("{}({},{})", text.empty() ? "" : " ", p.x, p.y);
  }
  return text;
}
