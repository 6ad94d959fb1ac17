/*
 * Loads the map of each Scene row into mMaps and then judges the maps both singly and as a
 * connected world. Run fills mMaps completely before any check starts, because doors and transfers
 * look up the maps of other scenes. CheckMap covers the born area and hands monsters, actors and
 * doors to their own methods. CheckTravel then follows doors from scene 0, and RunMapTool repeats
 * the map tool's check from the files on disk.
 */
#include "app/tools/contentcheck/core/MapRules.h"

#include "app/tools/contentcheck/core/CellReader.h"
#include "app/tools/contentcheck/core/JsonFields.h"
#include "app/tools/maptool/lib/MapChecker.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

namespace ContentCheck {

namespace {

// The array test matters because a range-for over a JSON object or a plain number would still
// yield elements. Anything but an array counts as an empty list, and the static value keeps the
// returned reference valid.
const nlohmann::json& List(const nlohmann::json& json, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  return json.contains(key) && json[key].is_array() ? json[key] : empty;
}

} // namespace

// A map that is missing or does not parse is reported and left out of mMaps, so the later checks
// see only maps that loaded.
void MapRules::Run() {
  const ContentDocument& scenes = mSet.Get("Scene");
  for (const ContentRow& row : scenes.Rows()) {
    const std::string path = row.Cell(3) + ".json";
    std::ifstream file(mSet.Root() / path);
    if (!file) {
      mReport.Error(scenes.Where(row, 3), fmt::format("the scene map \"{}\" is missing", path));
      continue;
    }
    std::stringstream text;
    text << file.rdbuf();
    SceneMap map = SceneMap::Parse(text.str(), path);
    if (!map.Error().empty()) {
      mReport.Error(path, map.Error());
      continue;
    }
    // emplace keeps the map already stored when an id comes up twice, so the first row wins.
    mMaps.emplace(CellReader::ParseInt(row.Key()).value_or(-1), std::move(map));
  }
  for (const auto& [sceneId, map] : mMaps) {
    CheckMap(sceneId, map, mSet.Get("Scene").Find(sceneId)->Cell(3) + ".json");
  }
  CheckTravel();
  RunMapTool();
}

// Works from the paths again and not from mMaps, so a file that Run could not parse is handed to
// the tool as well. A missing file is skipped because Run has already reported it.
void MapRules::RunMapTool() {
  // The map tool's own check over the same set of maps, as level designers run it.
  MapChecker checker;
  for (const ContentRow& row : mSet.Get("Scene").Rows()) {
    const std::filesystem::path path = mSet.Root() / (row.Cell(3) + ".json");
    if (std::filesystem::exists(path))
      checker.AddPath(path);
  }
  for (const std::string& problem : checker.Check()) {
    mReport.Error("maptool check", problem);
  }
}

void MapRules::CheckMap(int64_t sceneId, const SceneMap& map, const std::string& where) {
  const GridArea born = GridArea::Read(map.Json().value("bornAreaInfo", nlohmann::json::object()));
  // The lower bound of 1 makes an area without a size still test its corner cell. A born area at
  // (5, 7) sized 0 × 0 tests only (5, 7), and one sized 3 × 2 tests x 5 to 7 and y 7 to 8.
  for (int64_t y = born.y; y < born.y + std::max<int64_t>(born.height, 1); ++y) {
    for (int64_t x = born.x; x < born.x + std::max<int64_t>(born.width, 1); ++x) {
      if (!map.Walkable(x, y))
        mReport.Error(where, fmt::format("the born area's cell ({}, {}) is not walkable", x, y));
    }
  }
  CheckMonsterPoints(map, where);
  CheckActors(map, where, "npcInfoList", "Npc");
  CheckActors(map, where, "guardInfoList", "Guard");
  CheckDoors(map, where);
  if (sceneId == 0 && !List(map.Json(), "monsterPointInfoList").empty())
    mReport.Warning(where, "monsters in the home scene attack the hero where it revives");
}

// Walks every cell of each point's area, then checks the monsters the point names. A single
// unreachable walkable cell is an error, while blocked cells are accepted as long as one cell is
// free.
void MapRules::CheckMonsterPoints(const SceneMap& map, const std::string& where) {
  // Declared outside the loop over points, so that an id repeated under a later point of the same
  // map is noticed.
  std::set<int64_t> listed;
  for (const auto& point : List(map.Json(), "monsterPointInfoList")) {
    const GridArea area = GridArea::Read(point);
    const std::string at = fmt::format("{} monster point {}", where, IntegerField(point, "id"));
    bool anyFree = false;
    for (int64_t y = area.y; y < area.y + area.height; ++y) {
      for (int64_t x = area.x; x < area.x + area.width; ++x) {
        anyFree = anyFree || map.Walkable(x, y);
        if (map.Walkable(x, y) && !map.Reachable(x, y))
          mReport.Error(at, fmt::format("cell ({}, {}) is walkable but cut off from the born area", x, y));
      }
    }
    // An area with a width or height of 0 ends up here too, since the loops above never run and
    // anyFree stays false.
    if (!anyFree)
      mReport.Error(at, "the area has no walkable cell, so no monster can appear");
    // The fallback of 1 lets a point without a refresh time pass; only an explicit 0 or a negative
    // number is warned about.
    if (IntegerField(point, "refreshTime", 1) <= 0)
      mReport.Warning(at, "the point refreshes every frame-second");
    for (const auto& density : List(point, "monsterDensityInfoList")) {
      const int64_t id = IntegerField(density, "id");
      if (!mSet.Get("Monster").Has(id))
        mReport.Error(at, fmt::format("monster {} has no row in Monster", id));
      // A missing count reads as 0 and is therefore reported like an explicit 0.
      if (IntegerField(density, "count") < 1)
        mReport.Error(at, fmt::format("monster {} needs a count of at least 1", id));
      if (!listed.insert(id).second)
        mReport.Warning(
            at, fmt::format("monster {} is listed by two points; they share one count per scene", id));
    }
  }
}

// Serves characters and guards alike: key picks the list in the map, and document names both the
// table to look the id up in and the label used in findings.
void MapRules::CheckActors(const SceneMap& map, const std::string& where, const char* key,
                           const char* document) {
  for (const auto& actor : List(map.Json(), key)) {
    const int64_t id = IntegerField(actor, "id");
    // An actor without a size takes up one cell.
    const GridArea foot{IntegerField(actor, "x"), IntegerField(actor, "y"), IntegerField(actor, "width", 1),
                        IntegerField(actor, "height", 1)};
    const std::string at = fmt::format("{} {} {}", where, document, id);
    if (!mSet.Get(document).Has(id))
      mReport.Error(at, fmt::format("{} {} has no row in {}", document, id, document));
    bool standsFree = true;
    bool approachable = false;
    for (int64_t y = foot.y; y < foot.y + foot.height; ++y) {
      for (int64_t x = foot.x; x < foot.x + foot.width; ++x) {
        standsFree = standsFree && map.Walkable(x, y);
        // Counts d through the 3 × 3 block around the cell: d % 3 - 1 is the x offset and d / 3 -
        // 1 the y offset. So d = 0 is (x - 1, y - 1), d = 4 the cell itself and d = 5 is (x + 1,
        // y). One reachable cell anywhere around the footprint is enough, diagonals included.
        for (int64_t d = 0; d < 9; ++d)
          approachable = approachable || map.Reachable(x + d % 3 - 1, y + d / 3 - 1);
      }
    }
    if (!standsFree)
      mReport.Error(at, "stands on a cell that is not walkable");
    if (!approachable)
      mReport.Error(at, "the hero cannot walk up to it");
  }
}

// Checks both ends of a door: that the hero can get to it here, that its export point is usable,
// and that the target scene holds the door it names. The target lookup needs mMaps to be complete.
void MapRules::CheckDoors(const SceneMap& map, const std::string& where) {
  const auto& doors = List(map.Json(), "drooInfoList");
  for (const auto& door : doors) {
    const std::string at = fmt::format("{} door {}", where, IntegerField(door, "id"));
    const GridArea area = GridArea::Read(door);
    bool reachable = false;
    // Both bounds are inclusive here, unlike the monster and actor loops. A door at x 4 with width
    // 2 tests 4, 5 and 6, and one of width 0 still tests a cell.
    for (int64_t y = area.y; y <= area.y + area.height; ++y) {
      for (int64_t x = area.x; x <= area.x + area.width; ++x)
        reachable = reachable || map.Reachable(x, y);
    }
    if (!reachable)
      mReport.Error(at, "the hero cannot reach the door's area");
    const auto [ex, ey] = SceneMap::ExportPoint(door);
    if (!map.Reachable(ex, ey))
      mReport.Error(
          at, fmt::format("the export point ({}, {}) is not a walkable cell the hero can reach", ex, ey));
    // The list includes the door itself, so an export point inside its own area is reported as
    // well.
    for (const auto& other : doors) {
      if (GridArea::Read(other).Contains(ex, ey))
        mReport.Error(at,
                      fmt::format("the export point ({}, {}) lies in door {}: an arrival there must step off "
                                  "and back on before that door works",
                                  ex, ey, IntegerField(other, "id")));
    }
    const int64_t target = IntegerField(door, "targetSceneId", -1);
    // A map that failed to load is absent from mMaps too, so doors leading to it are reported in
    // addition to the map's own error.
    auto found = mMaps.find(target);
    if (found == mMaps.end()) {
      mReport.Error(at, fmt::format("the target scene {} has no Scene row or no map", target));
    } else if (found->second.Door(IntegerField(door, "targetDoorId", -1)) == nullptr) {
      mReport.Error(at, fmt::format("scene {} has no door {} to arrive at", target,
                                    IntegerField(door, "targetDoorId", -1)));
    }
  }
}

// Tests the arrival door of each Transfer row first, where the row's key is the scene and cell 2
// the door. It then searches the door graph outward from home. The search follows doors in their
// forward direction only, so it says nothing about a way back.
void MapRules::CheckTravel() {
  const ContentDocument& transfers = mSet.Get("Transfer");
  for (const ContentRow& row : transfers.Rows()) {
    auto found = mMaps.find(CellReader::ParseInt(row.Key()).value_or(-1));
    // A row whose scene has no loaded map is passed over here, because there are no doors to
    // compare with.
    if (found != mMaps.end() && found->second.Door(CellReader::ParseInt(row.Cell(2)).value_or(-1)) == nullptr)
      mReport.Error(transfers.Where(row, 2),
                    fmt::format("scene {} has no door {} to arrive at", row.Key(), row.Cell(2)));
  }
  // Every scene can be walked to from home through doors.
  std::set<int64_t> seen{0};
  // Used as a stack of scenes whose doors are still to be followed.
  std::vector<int64_t> open{0};
  while (!open.empty()) {
    const int64_t scene = open.back();
    open.pop_back();
    auto found = mMaps.find(scene);
    // A door may name a scene without a loaded map; CheckDoors has reported that, and there is
    // nothing to follow from it.
    if (found == mMaps.end())
      continue;
    for (const auto& door : List(found->second.Json(), "drooInfoList")) {
      const int64_t target = IntegerField(door, "targetSceneId", -1);
      // Marking a scene as seen before it is pushed lets each one onto the stack once. Doors that
      // lead 0 to 1 and back to 0 therefore do not keep the loop running.
      if (seen.insert(target).second)
        open.push_back(target);
    }
  }
  for (const auto& [sceneId, map] : mMaps) {
    if (seen.count(sceneId) == 0)
      mReport.Warning(mSet.Get("Scene").Where(*mSet.Get("Scene").Find(sceneId)),
                      "no chain of doors leads here from the home scene");
  }
}

} // namespace ContentCheck
