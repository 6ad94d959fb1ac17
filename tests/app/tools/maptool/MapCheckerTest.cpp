/*
 * Exercises the map checks by damaging a sound pair of scenes in one place at a time and looking
 * for the matching message. Text grids and JSON points are converted to SceneInfo objects, a
 * case's change edits them in memory, and the checker then takes them over and returns its
 * problems as lines. Smaller tests pin down reachability and path answers on tiny grids. The last
 * test runs the checker over the scene maps in the source tree and compares them with a fresh
 * conversion of their sources.
 */
#include "app/tools/maptool/lib/MapChecker.h"

#include "app/tools/maptool/lib/MapPathQuery.h"
#include "app/tools/maptool/lib/MapSourceConverter.h"
#include "engine/core/Log.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Two linked scenes that pass every check. Scene 1 has a closed pocket on its right (x 7 … 8).
constexpr const char* kTownGrid = "........\n"
                                  "........\n"
                                  "........\n"
                                  "........\n";
// This scene is added as scene 0 and its door targets door 1 of scene 1, whose own door 1 leads
// back here. An edit to a door id on either side therefore breaks the link from the other.
constexpr const char* kTownPoints = R"({
  "bornAreaInfo": {"x": 1, "y": 1, "width": 2, "height": 2},
  "npcInfoList": [{"id": 100, "x": 5, "y": 3}],
  "guardInfoList": [{"id": 1, "x": 4, "y": 0}],
  "safeAreaInfoList": [{"id": 1, "x": 0, "y": 0, "width": 4, "height": 4}],
  "drooInfoList": [{"id": 1, "x": 7, "y": 1, "width": 1, "height": 1, "targetSceneId": 1, "targetDoorId": 1,
                    "exportInfo": {"x": 6, "y": 1, "width": 1, "height": 1}}]
})";
// The top row has the highest y, so the pocket is just (7, 3) and (8, 3), shut in by column 6 and
// the blocked cells at y 2. Cells (7, 1) and (8, 1) stay reachable through the open bottom row.
constexpr const char* kFieldGrid = "......#..\n"
                                   "......###\n"
                                   "......#..\n"
                                   ".........\n";
// The monster point covers x 2 … 4 and y 1 … 3, clear of the obstacles, so widening or moving it
// is enough to make it faulty.
constexpr const char* kFieldPoints = R"({
  "bornAreaInfo": {"x": 0, "y": 0},
  "monsterPointInfoList": [{"id": 1, "x": 2, "y": 1, "width": 3, "height": 3, "refreshTime": 20,
                            "monsterDensityInfoList": [{"id": 1001, "count": 3}]}],
  "drooInfoList": [{"id": 1, "x": 0, "y": 2, "width": 1, "height": 1, "targetSceneId": 0, "targetDoorId": 1,
                    "exportInfo": {"x": 1, "y": 2, "width": 1, "height": 1}}]
})";

// Uses EXPECT because gtest's ASSERT macros only work in functions that return void.
std::unique_ptr<SceneInfo> Convert(const char* grid, const char* points) {
  auto result = MapSourceConverter::Convert(grid, "grid.txt", points, "points.json");
  EXPECT_NE(result.sceneInfo, nullptr) << (result.errors.empty() ? "" : result.errors[0]);
  // The pointer is a member of a local, which is not moved implicitly on return, and a unique_ptr
  // cannot be copied.
  return std::move(result.sceneInfo);
}

// Converts both scenes afresh on each call, so one case's damage cannot reach the next. The change
// has to run before AddMap, which takes ownership, and both maps must be in before Check because
// door rules look across the set.
std::vector<std::string> CheckPair(const std::function<void(SceneInfo& town, SceneInfo& field)>& change) {
  auto town = Convert(kTownGrid, kTownPoints);
  auto field = Convert(kFieldGrid, kFieldPoints);
  change(*town, *field);
  MapChecker checker;
  checker.AddMap(0, "Scene0.json", std::move(town));
  checker.AddMap(1, "Scene1.json", std::move(field));
  return checker.Check();
}

// A clean result gives the empty string, so comparing with "" prints the whole list of problems
// when a test fails.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

} // namespace

TEST(MapChecker, TheFixtureSetPasses) {
  EXPECT_EQ(Joined(CheckPair([](SceneInfo&, SceneInfo&) {})), "");
}

TEST(MapChecker, EachKindOfFaultIsReportedWithItsMapAndPlace) {
  struct Case {
    const char* name;
    std::function<void(SceneInfo&, SceneInfo&)> change;
    const char* expected;
  };
  // The expected coordinates follow from the fixtures. For example, width 7 stretches the monster
  // point over x 2 … 8 and y 1 … 3, where the only walkable cells cut off are (7, 3) and (8, 3),
  // hence the count of 2. Cells are stored along x first from (0, 0), so swapping the first two
  // entries puts (1, 0) at index 0.
  const Case cases[] = {
      {"born area on an obstacle", [](SceneInfo& t, SceneInfo&) { t.GetCellInfo(2, 2)->walkable = false; },
       "Scene0.json: born area cell (2, 2) is blocked"},
      {"born area under a guard",
       [](SceneInfo& t, SceneInfo&) { t.guardInfoList[0].x = 1, t.guardInfoList[0].y = 1; },
       "born area cell (1, 1) is under a guard or character"},
      {"born area off the grid", [](SceneInfo& t, SceneInfo&) { t.bornAreaInfo.x = -1; },
       "born area cell (-1, 1) is off the grid"},
      {"monster point reaching into the closed pocket",
       [](SceneInfo&, SceneInfo& f) { f.monsterPointInfoList[0].width = 7; },
       "Scene1.json: monster point 1 has 2 walkable cells the hero cannot reach from the born area, e.g. (7, "
       "3)"},
      {"monster point with no walkable cell",
       [](SceneInfo&, SceneInfo& f) {
         // Covers only (6, 2) and (6, 3), both obstacles.
         f.monsterPointInfoList[0].x = 6;
         f.monsterPointInfoList[0].width = 1;
         f.monsterPointInfoList[0].y = 2;
         f.monsterPointInfoList[0].height = 2;
       },
       "monster point 1 has no free walkable cell"},
      {"a density of nothing",
       [](SceneInfo&, SceneInfo& f) { f.monsterPointInfoList[0].monsterDensityInfoList[0].count = 0; },
       "monster point 1 keeps 0 of monster 1001"},
      {"door to a scene that is not there",
       [](SceneInfo& t, SceneInfo&) { t.drooInfoList[0].targetSceneId = 5; },
       "door 1 leads to scene 5, which is not in the set"},
      {"door to a door that is not there",
       [](SceneInfo&, SceneInfo& f) { f.drooInfoList[0].targetDoorId = 9; },
       "Scene1.json: door 1 leads to door 9 of scene 0, which has no such door"},
      {"arrivals on an obstacle", [](SceneInfo& t, SceneInfo&) { t.GetCellInfo(6, 1)->walkable = false; },
       "door 1 places arrivals on (6, 1), which is not a free walkable cell"},
      {"door inside the pocket",
       [](SceneInfo&, SceneInfo& f) {
         // Moves the door itself into the pocket, where no walk from the born area can end.
         f.drooInfoList[0].x = 8;
         f.drooInfoList[0].y = 3;
         f.drooInfoList[0].width = 0;
         f.drooInfoList[0].height = 0;
         f.drooInfoList[0].exportInfo = ExportInfo{7, 3, 1, 1};
       },
       "door 1 at (8, 3) cannot be walked into"},
      {"arrivals inside the pocket",
       [](SceneInfo&, SceneInfo& f) {
         // Only the arrival cell moves; the door stays at (0, 2), so the message concerns the
         // arrivals alone.
         f.drooInfoList[0].exportInfo = ExportInfo{7, 3, 1, 1};
       },
       "door 1 places arrivals on (7, 3), which the born area cannot reach"},
      {"guard walled in",
       [](SceneInfo& t, SceneInfo&) {
         // The guard stands on the bottom row, so these five cells are all its neighbours on the
         // grid, diagonals included.
         for (Vector2Int p : {Vector2Int{3, 0}, {3, 1}, {4, 1}, {5, 1}, {5, 0}}) {
           t.GetCellInfo(p)->walkable = false;
         }
       },
       "guard 1 at (4, 0) cannot be walked up to"},
      {"character on an obstacle", [](SceneInfo& t, SceneInfo&) { t.GetCellInfo(5, 3)->walkable = false; },
       "character 100 stands on (5, 3), which is blocked"},
      {"character without a footprint", [](SceneInfo& t, SceneInfo&) { t.npcInfoList[0].width = 0; },
       "character 100 at (5, 3) has a footprint of 0 × 1"},
      {"two doors with one id", [](SceneInfo& t, SceneInfo&) { t.drooInfoList.push_back(t.drooInfoList[0]); },
       "Scene0.json: door id 1 is used more than once"},
      {"cells missing", [](SceneInfo& t, SceneInfo&) { t.cellInfoList.pop_back(); },
       "Scene0.json: cellInfoList holds 31 cells; a 8 × 4 grid needs 32"},
      {"cells out of order",
       [](SceneInfo& t, SceneInfo&) { std::swap(t.cellInfoList[0], t.cellInfoList[1]); },
       "cell 0 says (1, 0) but stands at (0, 0)"},
  };
  // Searches for a substring because one change may cause several problems, and not all texts
  // spell out the file name.
  for (const Case& c : cases) {
    std::string problems = Joined(CheckPair(c.change));
    EXPECT_NE(problems.find(c.expected), std::string::npos) << c.name << ":\n" << problems;
  }
}

TEST(MapChecker, ReachabilityUsesDiagonalStepsBetweenObstacles) {
  // The born area is (0, 0) and the two obstacles are (0, 1) and (1, 0), so (1, 1) can be reached
  // only by a diagonal step between them.
  auto scene = Convert("#.\n.#\n", R"({"bornAreaInfo": {"x": 0, "y": 0}})");
  std::vector<bool> reached = MapChecker::ReachableFromBornArea(*scene);
  EXPECT_TRUE(reached[static_cast<size_t>(scene->GetIndex(1, 1))]);
}

TEST(MapChecker, PathQueriesAnswerWithTheGamesPathFinder) {
  auto scene = Convert(kFieldGrid, kFieldPoints);
  // The described path leaves out the start cell and ends with the target. A diagonal move is one
  // step, so (0, 0) to (3, 3) lists three cells.
  EXPECT_EQ(MapPathQuery::Describe(*scene, {0, 0}, {3, 0}, true), "(1,0) (2,0) (3,0)");
  EXPECT_EQ(MapPathQuery::Describe(*scene, {0, 0}, {3, 3}, true), "(1,1) (2,2) (3,3)");
  // The target is walkable but lies in the closed pocket.
  EXPECT_EQ(MapPathQuery::Describe(*scene, {0, 0}, {8, 3}, true), "no path");
}

// Every scene map shipped with the game passes the check as one set, and each one that has a
// readable source is what the source converts to today.
TEST(MapChecker, EveryShippedMapPasses) {
  fs::path root = fs::path(TARN_SOURCE_DIR);
  fs::path resources = root / "assets" / "Resources";
  MapChecker checker;
  std::vector<fs::path> shipped;
  std::error_code ec;
  // With the error_code overload a missing folder simply counts as no directory, which leads to
  // the fixture branch below instead of an exception.
  if (fs::is_directory(resources, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(resources, ec)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json" &&
          MapSourceConverter::SceneIdOf(entry.path())) {
        shipped.push_back(entry.path());
      }
    }
  }
  // Directory iteration has no specified order; sorting adds the maps in the same order on each
  // run.
  std::sort(shipped.begin(), shipped.end());
  if (shipped.empty()) {
    std::printf("No shipped scene maps were found under %s; checking the fixture set instead.\n",
                resources.string().c_str());
    EXPECT_EQ(Joined(CheckPair([](SceneInfo&, SceneInfo&) {})), "");
    return;
  }
  // Every map goes in before the single Check, since a door to a scene outside the set is itself a
  // problem.
  for (const fs::path& path : shipped) {
    ASSERT_TRUE(checker.AddPath(path));
  }
  EXPECT_EQ(Joined(checker.Check()), "");
  std::printf("%zu shipped scene maps checked.\n", shipped.size());

  for (const fs::path& path : shipped) {
    // Scene4.json is paired with Scene4.txt; a map without such a source is skipped.
    fs::path source = root / "assets" / "MapSources" / path.filename().replace_extension(".txt");
    if (!fs::exists(source)) {
      continue;
    }
    auto converted = MapSourceConverter::ConvertFile(source);
    ASSERT_NE(converted.sceneInfo, nullptr) << source << ": " << Joined(converted.errors);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Comparing parsed documents ignores whitespace and the order of keys, so only a difference in
    // content fails.
    EXPECT_EQ(nlohmann::json::parse(SceneInfoJson::Write(*converted.sceneInfo)),
              nlohmann::json::parse(text.str()))
        << path << " is not what " << source << " converts to; run maptool convert-all again";
  }
}
