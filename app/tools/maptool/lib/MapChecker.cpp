/*
 * Loads maps into a set and tests each against a flood fill from its born area. AddPath and AddMap
 * only collect; Check runs after them, because a door may lead to a map that was added later. For
 * each map that read, CheckMap builds two lists of flags, the cells covered by guards and
 * characters and the cells the fill reached, and the tests that follow look cells up in both. The
 * two lists share the index of SceneInfo::GetIndex and the size of cellInfoList. Problems go into
 * one list in the order they are found.
 */
#include "app/tools/maptool/lib/MapChecker.h"

#include "app/tools/maptool/lib/MapSourceConverter.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <set>

namespace {

// The cells a random point of an area can land on: x … x + width − 1 (x itself for width ≤ 0).
struct CellRange {
  int32_t x0, y0, x1, y1; // inclusive
};

// Raising the size to at least 1 keeps the range from being empty: x = 4 with width 3 gives
// columns 4 to 6, and width 0 or −2 gives column 4 alone.
CellRange RandomCells(int32_t x, int32_t y, int32_t width, int32_t height) {
  return {x, y, x + std::max(width, 1) - 1, y + std::max(height, 1) - 1};
}

// Cells under guards and non-player characters: taken at run time, so not free for walking.
std::vector<bool> CharacterCells(const SceneInfo& scene) {
  // Sized by the cell list and not by width × height, which may disagree in a faulty map.
  std::vector<bool> taken(scene.cellInfoList.size(), false);
  auto mark = [&](int32_t x, int32_t y, int32_t width, int32_t height) {
    for (int32_t cy = y; cy < y + height; ++cy) {
      for (int32_t cx = x; cx < x + width; ++cx) {
        // A footprint may hang over the edge of the grid, so the cell is looked up before its
        // index is used. A footprint with a width or height below 1 marks nothing, as the loops
        // don't run.
        if (scene.GetCellInfo(cx, cy) != nullptr) {
          taken[static_cast<size_t>(scene.GetIndex(cx, cy))] = true;
        }
      }
    }
  };
  for (const GuardInfo& g : scene.guardInfoList) {
    mark(g.x, g.y, g.width, g.height);
  }
  for (const NpcInfo& n : scene.npcInfoList) {
    mark(n.x, n.y, n.width, n.height);
  }
  return taken;
}

// The null test has to come first: it keeps positions off the grid from being turned into an index
// of taken. Callers may therefore pass neighbours such as x = −1.
bool IsFree(const SceneInfo& scene, const std::vector<bool>& taken, int32_t x, int32_t y) {
  const CellInfo* cell = scene.GetCellInfo(x, y);
  return cell != nullptr && cell->walkable && !taken[static_cast<size_t>(scene.GetIndex(x, y))];
}

// Off the grid counts as not reached, so callers can probe past the edges without a bounds test of
// their own.
bool IsReached(const SceneInfo& scene, const std::vector<bool>& reached, int32_t x, int32_t y) {
  return scene.GetCellInfo(x, y) != nullptr && reached[static_cast<size_t>(scene.GetIndex(x, y))];
}

// Reports every repeat after the first use: the ids 4, 4, 4 give two messages. Works for any item
// type with an id that fits int32_t.
template <class T>
void CheckUniqueIds(const std::vector<T>& items, const char* what, const std::string& path,
                    std::vector<std::string>& problems) {
  std::set<int32_t> seen;
  for (const T& item : items) {
    if (!seen.insert(item.id).second) {
      problems.push_back(fmt::format("{}: {} id {} is used more than once", path, what, item.id));
    }
  }
}

// Shared by guards and other characters, which need only id, x, y, width and height. Each bad cell
// of the footprint gets its own message, and then one more follows if no cell next to the
// footprint was reached.
template <class T>
void CheckCharacter(const SceneInfo& scene, const std::vector<bool>& reached, const T& c, const char* what,
                    const std::string& path, std::vector<std::string>& problems) {
  if (c.width < 1 || c.height < 1) {
    problems.push_back(
        fmt::format("{}: {} {} at ({}, {}) has a footprint of {} × {}; it needs at least 1 × 1", path, what,
                    c.id, c.x, c.y, c.width, c.height));
    // Without a footprint there are no cells to stand on or walk up to, so the tests below would
    // say nothing useful.
    return;
  }
  bool touchesReachable = false;
  for (int32_t y = c.y; y < c.y + c.height; ++y) {
    for (int32_t x = c.x; x < c.x + c.width; ++x) {
      const CellInfo* cell = scene.GetCellInfo(x, y);
      if (cell == nullptr || !cell->walkable) {
        problems.push_back(fmt::format("{}: {} {} stands on ({}, {}), which is {}", path, what, c.id, x, y,
                                       cell == nullptr ? "off the grid" : "blocked"));
      }
    }
  }
  // Covers the footprint and a ring one cell wide around it, corners included: a 1 × 1 character
  // at (5, 5) tests 4 to 6 on both axes. The footprint's own cells are marked as taken and so
  // never reached, which leaves the ring to decide.
  for (int32_t y = c.y - 1; y <= c.y + c.height && !touchesReachable; ++y) {
    for (int32_t x = c.x - 1; x <= c.x + c.width && !touchesReachable; ++x) {
      touchesReachable = IsReached(scene, reached, x, y);
    }
  }
  if (!touchesReachable) {
    problems.push_back(fmt::format("{}: {} {} at ({}, {}) cannot be walked up to from the born area", path,
                                   what, c.id, c.x, c.y));
  }
}

} // namespace

void MapChecker::AddMap(int32_t sceneId, std::string path, std::unique_ptr<SceneInfo> sceneInfo) {
  mMaps.push_back(Map{sceneId, std::move(path), std::move(sceneInfo)});
}

bool MapChecker::AddPath(const std::filesystem::path& path) {
  // Notes a problem and adds nothing when the name holds no scene id, since a map can't be found
  // by doors without one.
  auto addFile = [this](const std::filesystem::path& file) {
    std::optional<int32_t> id = MapSourceConverter::SceneIdOf(file);
    if (!id) {
      mAddProblems.push_back(
          fmt::format("{}: not named Scene<id>.json, so its scene id is unknown", file.string()));
      return;
    }
    std::string error;
    std::unique_ptr<SceneInfo> scene = SceneInfoJson::ReadFile(file.string(), &error);
    if (!scene) {
      mAddProblems.push_back(error);
    }
    // Added even when reading failed and scene is null. The map still counts in MapCount, and
    // doors that lead to it are not reported as leading out of the set.
    AddMap(*id, file.string(), std::move(scene));
  };
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
      // Files in a folder with other names are passed over silently, while a file named directly
      // by the caller gets a problem for the same reason.
      if (entry.is_regular_file() && entry.path().extension() == ".json" &&
          MapSourceConverter::SceneIdOf(entry.path())) {
        files.push_back(entry.path());
      }
    }
    // The order of a directory listing is unspecified; sorting keeps the report the same from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      addFile(file);
    }
    return true;
  }
  if (std::filesystem::is_regular_file(path, ec)) {
    addFile(path);
    return true;
  }
  mAddProblems.push_back(fmt::format("{}: no such file or folder", path.string()));
  return false;
}

// Returns the first map with the id. When an id is in the set twice, doors are tested against the
// one added first.
const MapChecker::Map* MapChecker::FindMap(int32_t sceneId) const {
  for (const Map& map : mMaps) {
    if (map.sceneId == sceneId) {
      return &map;
    }
  }
  return nullptr;
}

std::vector<std::string> MapChecker::Check() const {
  // Works on a copy, so Check can be called again, or after more maps were added, without
  // repeating earlier findings.
  std::vector<std::string> problems = mAddProblems;
  std::set<int32_t> seenIds;
  for (const Map& map : mMaps) {
    if (!seenIds.insert(map.sceneId).second) {
      problems.push_back(fmt::format("{}: scene {} is in the set more than once", map.path, map.sceneId));
    }
    if (!map.sceneInfo) {
      // AddPath has usually noted why the document failed. The general message is added only if no
      // noted problem mentions this path, as for a null map given straight to AddMap.
      if (std::find_if(mAddProblems.begin(), mAddProblems.end(), [&](const std::string& p) {
            return p.find(map.path) != std::string::npos;
          }) == mAddProblems.end()) {
        problems.push_back(fmt::format("{}: the scene map document did not read", map.path));
      }
      continue;
    }
    CheckMap(map, problems);
  }
  return problems;
}

// A breadth-first fill that starts from all free born cells at once, so separate pockets of the
// born area each spread. If no born cell is free, the result is all false and everything that must
// be reachable gets reported.
std::vector<bool> MapChecker::ReachableFromBornArea(const SceneInfo& scene) {
  std::vector<bool> reached(scene.cellInfoList.size(), false);
  std::vector<bool> taken = CharacterCells(scene);
  std::deque<Vector2Int> frontier;
  const BornAreaInfo& born = scene.bornAreaInfo;
  CellRange range = RandomCells(born.x, born.y, born.width, born.height);
  for (int32_t y = range.y0; y <= range.y1; ++y) {
    for (int32_t x = range.x0; x <= range.x1; ++x) {
      if (IsFree(scene, taken, x, y) && !IsReached(scene, reached, x, y)) {
        // Cells are marked when queued, not when taken out. Each cell thus enters the queue at
        // most once, which bounds the work and ends the loop.
        reached[static_cast<size_t>(scene.GetIndex(x, y))] = true;
        frontier.push_back({x, y});
      }
    }
  }
  while (!frontier.empty()) {
    Vector2Int p = frontier.front();
    frontier.pop_front();
    // Includes dx = dy = 0, which is harmless because p is already marked. A diagonal step asks
    // only that the target cell is free; the two cells beside it are not looked at.
    for (int32_t dx = -1; dx <= 1; ++dx) {
      for (int32_t dy = -1; dy <= 1; ++dy) {
        int32_t x = p.x + dx;
        int32_t y = p.y + dy;
        if (IsFree(scene, taken, x, y) && !IsReached(scene, reached, x, y)) {
          reached[static_cast<size_t>(scene.GetIndex(x, y))] = true;
          frontier.push_back({x, y});
        }
      }
    }
  }
  return reached;
}

void MapChecker::CheckMap(const Map& map, std::vector<std::string>& problems) const {
  const SceneInfo& scene = *map.sceneInfo;
  const std::string& path = map.path;
  // Must return here: the width is a divisor below, and a negative size would turn into a huge
  // count when cast to size_t.
  if (scene.width <= 0 || scene.height <= 0) {
    problems.push_back(
        fmt::format("{}: the grid is {} × {}; it needs at least one cell", path, scene.width, scene.height));
    return;
  }
  size_t expected = static_cast<size_t>(scene.width) * static_cast<size_t>(scene.height);
  if (scene.cellInfoList.size() != expected) {
    problems.push_back(fmt::format("{}: cellInfoList holds {} cells; a {} × {} grid needs {}", path,
                                   scene.cellInfoList.size(), scene.width, scene.height, expected));
  }
  // Cells are expected row by row from y = 0: with a width of 4, index 6 must say (2, 1). Surplus
  // cells beyond the expected count are covered by the size message above.
  for (size_t i = 0; i < scene.cellInfoList.size() && i < expected; ++i) {
    const CellInfo& cell = scene.cellInfoList[i];
    auto x = static_cast<int32_t>(i % static_cast<size_t>(scene.width));
    auto y = static_cast<int32_t>(i / static_cast<size_t>(scene.width));
    if (cell.x != x || cell.y != y) {
      problems.push_back(fmt::format("{}: cell {} says ({}, {}) but stands at ({}, {}) in row order", path, i,
                                     cell.x, cell.y, x, y));
      // One missing or extra cell shifts all that follow, so only the first mismatch is reported.
      break;
    }
  }
  std::vector<bool> taken = CharacterCells(scene);
  std::vector<bool> reached = ReachableFromBornArea(scene);

  const BornAreaInfo& born = scene.bornAreaInfo;
  CellRange bornCells = RandomCells(born.x, born.y, born.width, born.height);
  for (int32_t y = bornCells.y0; y <= bornCells.y1; ++y) {
    for (int32_t x = bornCells.x0; x <= bornCells.x1; ++x) {
      // The message tests run from the outside in: off the grid, then blocked. A cell that passes
      // both but is still not free can only be covered by a guard or character.
      if (!IsFree(scene, taken, x, y)) {
        const CellInfo* cell = scene.GetCellInfo(x, y);
        problems.push_back(fmt::format("{}: born area cell ({}, {}) is {}", path, x, y,
                                       cell == nullptr   ? "off the grid"
                                       : !cell->walkable ? "blocked"
                                                         : "under a guard or character"));
      }
    }
  }

  // A blocked or covered cell in the area is no problem by itself as long as another one is free.
  // A free cell that can't be reached is, even if the others can, because a random point may land
  // on it.
  for (const MonsterPointInfo& point : scene.monsterPointInfoList) {
    CellRange cells = RandomCells(point.x, point.y, point.width, point.height);
    int walkable = 0;
    int unreachable = 0;
    Vector2Int firstUnreachable;
    for (int32_t y = cells.y0; y <= cells.y1; ++y) {
      for (int32_t x = cells.x0; x <= cells.x1; ++x) {
        if (!IsFree(scene, taken, x, y)) {
          continue;
        }
        ++walkable;
        if (!IsReached(scene, reached, x, y)) {
          // The old value is 0 only at the first hit, so that cell becomes the example in the
          // message while counting goes on.
          if (unreachable++ == 0) {
            firstUnreachable = {x, y};
          }
        }
      }
    }
    if (walkable == 0) {
      problems.push_back(
          fmt::format("{}: monster point {} has no free walkable cell in its area", path, point.id));
    } else if (unreachable > 0) {
      problems.push_back(
          fmt::format("{}: monster point {} has {} walkable cells the hero cannot reach from the "
                      "born area, e.g. ({}, {})",
                      path, point.id, unreachable, firstUnreachable.x, firstUnreachable.y));
    }
    for (const MonsterDensityInfo& density : point.monsterDensityInfoList) {
      if (density.count < 1) {
        problems.push_back(
            fmt::format("{}: monster point {} keeps {} of monster {}; give a count of at least 1", path,
                        point.id, density.count, density.id));
      }
    }
  }

  for (const DoorInfo& door : scene.drooInfoList) {
    bool reachable = false;
    // The far bounds are included here, unlike in a character's footprint: a door at x = 3 with
    // width 2 tests columns 3 to 5. One reached cell is enough.
    for (int32_t y = door.y; y <= door.y + door.height && !reachable; ++y) {
      for (int32_t x = door.x; x <= door.x + door.width && !reachable; ++x) {
        reachable = IsReached(scene, reached, x, y);
      }
    }
    if (!reachable) {
      problems.push_back(fmt::format("{}: door {} at ({}, {}) cannot be walked into from the born area", path,
                                     door.id, door.x, door.y));
    }
    // The arrival point is tested apart from the door's own cells, and on this door's map: it is
    // where someone coming through would be put down.
    Vector2Int arrival = door.GetExportPoint();
    if (!IsFree(scene, taken, arrival.x, arrival.y)) {
      problems.push_back(
          fmt::format("{}: door {} places arrivals on ({}, {}), which is not a free walkable cell", path,
                      door.id, arrival.x, arrival.y));
    } else if (!IsReached(scene, reached, arrival.x, arrival.y)) {
      problems.push_back(
          fmt::format("{}: door {} places arrivals on ({}, {}), which the born area cannot reach", path,
                      door.id, arrival.x, arrival.y));
    }
    // A target map that failed to read has a null sceneInfo. Its doors can't be looked up, so
    // nothing is said here; Check reports that map itself.
    const Map* target = FindMap(door.targetSceneId);
    if (target == nullptr) {
      problems.push_back(fmt::format("{}: door {} leads to scene {}, which is not in the set of maps", path,
                                     door.id, door.targetSceneId));
    } else if (target->sceneInfo && target->sceneInfo->GetDoorInfo(door.targetDoorId) == nullptr) {
      problems.push_back(fmt::format("{}: door {} leads to door {} of scene {}, which has no such door", path,
                                     door.id, door.targetDoorId, door.targetSceneId));
    }
  }

  for (const GuardInfo& guard : scene.guardInfoList) {
    CheckCharacter(scene, reached, guard, "guard", path, problems);
  }
  for (const NpcInfo& npc : scene.npcInfoList) {
    CheckCharacter(scene, reached, npc, "character", path, problems);
  }
  CheckUniqueIds(scene.monsterPointInfoList, "monster point", path, problems);
  CheckUniqueIds(scene.drooInfoList, "door", path, problems);
  CheckUniqueIds(scene.safeAreaInfoList, "safe area", path, problems);
}
