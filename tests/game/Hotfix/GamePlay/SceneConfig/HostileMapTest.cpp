/*
 * Feeds extreme sizes, positions and counts to the map reader and to the grid itself. The first
 * test goes through SceneInfoJson::Read, which has to refuse each map with the JSON path and the
 * allowed range. The second builds a grid, actors and a door directly, without the reader's
 * checks, so the grid code has to keep its own limits. Both put a time limit around the extreme
 * input, because a loop over billions of cells would otherwise stall the whole run.
 */
#include "engine/core/Log.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"
#include "tests/engine/prefs/TimeLimit.h"
#include "tests/game/Hotfix/GamePlay/SceneConfig/TestGrid.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A 4 × 3 map, all walkable, with one record of each kind; `extra` replaces or adds keys.
std::string HostileMap(const std::string& extra) {
  // Twelve cells fill the 4 × 3 grid exactly. A case that changes the size therefore also changes
  // whether the cell list fits.
  std::string cells;
  for (int i = 0; i < 12; ++i) {
    cells += (i == 0 ? "" : ",") + std::string(R"({"walkable": true})");
  }
  // `extra` goes last, and the separating comma is written only when there is something to
  // separate, so an empty string still gives valid JSON.
  return R"({"width": 4, "height": 3, "cellInfoList": [)" + cells + "]" + (extra.empty() ? "" : ", ") +
         extra + "}";
}

} // namespace

TEST(HostileMap, ValuesOutsideTheGridOrTheirRangeAreRefusedWithThePlaceAndTheRange) {
  struct Case {
    const char* name;
    std::string extra;
    const char* expected;
  };
  // The upper limit of a position depends on the size of the record: x + width may not pass the
  // map width of 4, so width 1 allows 0 … 3 and width 3 only 0 … 1. Character footprints have a
  // fixed limit of 16 a side, while doors and safe areas are limited by the grid. Where width and
  // height are both bad, the width is the one expected in the message.
  const Case cases[] = {
      {"width 0", R"("width": 0)", "/width: 0 is outside 1 … 1024"},
      {"negative height", R"("height": -3)", "/height: -3 is outside 1 … 1024"},
      {"a side of 100000", R"("width": 100000, "height": 100000)", "/width: 100000 is outside 1 … 1024"},
      {"a side of 2^31 − 1", R"("height": 2147483647)", "/height: 2147483647 is outside 1 … 1024"},
      {"a guard's footprint of 100000²",
       R"("guardInfoList": [{"id": 1, "x": 0, "y": 0, "width": 100000, "height": 100000}])",
       "/guardInfoList/0/width: 100000 is outside 0 … 16"},
      {"a character's footprint of 2^31 − 1",
       R"("npcInfoList": [{"id": 1, "x": 0, "y": 0, "width": 2147483647, "height": 1}])",
       "/npcInfoList/0/width: 2147483647 is outside 0 … 16"},
      {"a guard standing off the grid",
       R"("guardInfoList": [{"id": 1, "x": 4, "y": 0, "width": 1, "height": 1}])",
       "/guardInfoList/0/x: 4 is outside 0 … 3"},
      {"a footprint hanging over the edge",
       R"("npcInfoList": [{"id": 1, "x": 2, "y": 0, "width": 3, "height": 1}])",
       "/npcInfoList/0/x: 2 is outside 0 … 1"},
      {"a door export point of 2^31 − 1",
       R"("drooInfoList": [{"id": 1, "x": 0, "y": 0, "width": 1, "height": 1, "exportInfo": {"x": 2147483647, "y": 0}}])",
       "/drooInfoList/0/exportInfo/x: 2147483647 is outside 0 … 4"},
      {"a door of negative size", R"("drooInfoList": [{"id": 1, "x": 0, "y": 0, "width": -1, "height": 1}])",
       "/drooInfoList/0/width: -1 is outside 0 … 4"},
      {"a born area past the top", R"("bornAreaInfo": {"x": 0, "y": 2, "width": 1, "height": 2})",
       "/bornAreaInfo/y: 2 is outside 0 … 1"},
      {"a monster point at −2^31",
       R"("monsterPointInfoList": [{"id": 1, "x": -2147483648, "y": 0, "width": 1, "height": 1}])",
       "/monsterPointInfoList/0/x: -2147483648 is outside 0 … 3"},
      {"a negative refresh time",
       R"("monsterPointInfoList": [{"id": 1, "x": 0, "y": 0, "width": 1, "height": 1, "refreshTime": -5}])",
       "/monsterPointInfoList/0/refreshTime: -5 is outside 0 … 86400"},
      {"two billion monsters",
       R"("monsterPointInfoList": [{"id": 1, "monsterDensityInfoList": [{"id": 1001, "count": 2000000000}]}])",
       "/monsterPointInfoList/0/monsterDensityInfoList/0/count: 2000000000 is outside 0 … 1000"},
      {"a safe area wider than the map",
       R"("safeAreaInfoList": [{"id": 1, "x": 0, "y": 0, "width": 5, "height": 1}])",
       "/safeAreaInfoList/0/width: 5 is outside 0 … 4"},
      {"more cells than the grid", R"("width": 1, "height": 1)",
       "/cellInfoList (cells): 12 is outside 0 … 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WithinTimeLimit(std::chrono::seconds(5), c.name, [&] {
      std::string error;
      // A new capture for each case, so an error logged by an earlier case cannot satisfy this
      // one.
      Engine::Log::Capture capture;
      // Later keys of a JSON object replace earlier ones: the case's values win.
      EXPECT_EQ(SceneInfoJson::Read(HostileMap(c.extra), "SceneConfig/Hostile", {}, &error), nullptr);
      EXPECT_NE(error.find(c.expected), std::string::npos) << error;
      EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "SceneConfig/Hostile"));
    });
  }
  // The same records inside the grid are a good map.
  std::string error;
  // Both records touch the limits without passing them: the guard ends at 3 + 1 = 4 and 2 + 1 = 3,
  // the door at 3 + 1 = 4 and 0 + 3 = 3.
  EXPECT_NE(
      SceneInfoJson::Read(HostileMap(R"("guardInfoList": [{"id": 1, "x": 3, "y": 2, "width": 1, "height": 1}],
      "drooInfoList": [{"id": 1, "x": 3, "y": 0, "width": 1, "height": 3, "exportInfo": {"x": 2, "y": 1}}])"),
                          "good", {}, &error),
      nullptr)
      << error;
}

TEST(HostileMap, ExtremeFootprintsAndDoorsNeitherOverflowNorRunForEver) {
  WithinTimeLimit(std::chrono::seconds(5), "extreme footprints", [] {
    SceneInfo scene = MakeGrid(4, 3);
    struct Case {
      Vector2Int position;
      Vector2Int size;
    };
    // 100000 × 100000 is 10^10 cells and INT32_MAX + 2 passes the largest int32_t, so neither a
    // cell count nor an end position can be worked out in plain 32-bit arithmetic.
    const Case cases[] = {
        {{0, 0}, {INT32_MAX, 1}},         // used to hang in the removal
        {{1, 1}, {100000, 100000}},       // used to reserve 80 GB
        {{INT32_MAX, INT32_MAX}, {2, 2}}, // past the largest position
        {{INT32_MIN, 0}, {INT32_MAX, 3}}, // from the smallest one across the grid
    };
    for (const Case& c : cases) {
      TestActor actor(c.position, c.size);
      const auto cells = scene.CheckAddActor(&actor);
      // A huge footprint still gives a list, held to MaxAreaCells entries. No value at all is the
      // answer for null actors and actors without data.
      ASSERT_TRUE(cells.has_value());
      EXPECT_LE(cells->size(), static_cast<size_t>(SceneInfo::MaxAreaCells));
      // Removal must reach every cell the add reached; otherwise a cell would keep an entry for an
      // actor that is destroyed at the end of this round.
      scene.CheckRemoveActor(&actor);
      for (CellInfo& cell : scene.cellInfoList) {
        EXPECT_FALSE(cell.HasActor()) << "every cell it was added to lets it go again";
      }
    }
    DoorInfo door;
    door.x = INT32_MAX;
    door.width = INT32_MAX;
    door.exportInfo = ExportInfo{INT32_MAX, INT32_MIN, 1, 1};
    // Half the width on top of INT32_MAX would overflow, so the result has to stop at the largest
    // value instead of wrapping to a negative one.
    EXPECT_EQ(door.GetCenterPoint().x, INT32_MAX);
    EXPECT_EQ(door.GetExportPoint(), (Vector2Int{INT32_MAX, INT32_MIN}));
  });
}
