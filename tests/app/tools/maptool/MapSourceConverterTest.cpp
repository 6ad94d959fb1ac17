/*
 * Tests the conversion of a text grid, with an optional JSON side file of points, into a
 * SceneInfo. Good input is checked cell by cell, for the defaults it receives and for surviving a
 * write and a read. Bad input must give a null scene and a first error that names the file and the
 * place. The last test covers the file name rules that tie a scene id to its grid and points
 * files.
 */
#include "app/tools/maptool/lib/MapSourceConverter.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include <gtest/gtest.h>

// The input mixes CRLF and LF and ends in blank lines, none of which may add a row or a cell:
// three columns and two rows remain.
TEST(MapSourceConverter, TheFirstRowIsTheTopAndCommentsAreSkipped) {
  auto result = MapSourceConverter::ParseGrid("; the town\r\n#..\r\n..#\r\n\r\n\n", "Scene0.txt");
  ASSERT_NE(result.sceneInfo, nullptr) << (result.errors.empty() ? "" : result.errors[0]);
  const SceneInfo& scene = *result.sceneInfo;
  EXPECT_EQ(scene.width, 3);
  EXPECT_EQ(scene.height, 2);
  ASSERT_EQ(scene.cellInfoList.size(), 6U);
  struct Case {
    int32_t x, y;
    bool walkable;
  };
  // The rows are flipped when stored: the '#' at the start of the first row becomes (0, 1), and
  // the one at the end of the second becomes (2, 0). The two walkable cells would catch a map that
  // is blocked throughout.
  for (Case c : {Case{0, 1, false}, Case{1, 1, true}, Case{2, 0, false}, Case{0, 0, true}}) {
    const CellInfo* cell = scene.GetCellInfo(c.x, c.y);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->walkable, c.walkable) << c.x << "," << c.y;
    EXPECT_EQ(cell->x, c.x);
    EXPECT_EQ(cell->y, c.y);
  }
}

TEST(MapSourceConverter, GridMistakesAreReportedWithLineAndColumn) {
  struct Case {
    const char* grid;
    const char* expected;
  };
  // Lines and columns count from 1, so the 'x' in the middle of the second row is at 2:2. A wrong
  // row length names only the line. A grid of comments fails just as an empty one does.
  const Case cases[] = {
      {"...\n..\n", "Scene1.txt:2: the row is 2 cells long, the first row 3"},
      {"...\n.x.\n", "Scene1.txt:2:2: unknown cell 'x'"},
      {"; only a comment\n", "the grid has no rows"},
      {"", "the grid has no rows"},
  };
  for (const Case& c : cases) {
    auto result = MapSourceConverter::ParseGrid(c.grid, "Scene1.txt");
    EXPECT_EQ(result.sceneInfo, nullptr);
    ASSERT_FALSE(result.errors.empty()) << c.grid;
    EXPECT_NE(result.errors[0].find(c.expected), std::string::npos) << result.errors[0];
  }
}

// The JSON leaves out refreshTime, count and the guard's width, so the values expected for them
// below, 300, 1 and 1, come from the converter's defaults.
TEST(MapSourceConverter, TheSideFileAddsPointsWithAuthoringDefaults) {
  auto result = MapSourceConverter::Convert("....\n....\n", "Scene2.txt", R"({
      "bornAreaInfo": {"x": 0, "y": 0, "width": 2, "height": 1},
      "monsterPointInfoList": [{"id": 1, "x": 2, "y": 0, "width": 2, "height": 2,
                                "monsterDensityInfoList": [{"id": 1001}]}],
      "guardInfoList": [{"id": 3, "x": 3, "y": 1, "direction": "Left"}],
      "drooInfoList": [{"id": 1, "x": 0, "y": 1, "width": 1, "height": 1, "targetSceneId": 0,
                        "targetDoorId": 2, "exportInfo": {"x": 1, "y": 1, "width": 1, "height": 1}}]
    })",
                                            "Scene2.points.json");
  ASSERT_NE(result.sceneInfo, nullptr) << (result.errors.empty() ? "" : result.errors[0]);
  const SceneInfo& scene = *result.sceneInfo;
  EXPECT_EQ(scene.cellInfoList.size(), 8U);
  EXPECT_EQ(scene.monsterPointInfoList.at(0).refreshTime, 300);
  EXPECT_EQ(scene.monsterPointInfoList[0].monsterDensityInfoList.at(0).count, 1);
  EXPECT_EQ(scene.guardInfoList.at(0).width, 1);
  EXPECT_EQ(scene.guardInfoList[0].direction, Direction::Left);
  EXPECT_EQ(scene.drooInfoList.at(0).GetExportPoint(), (Vector2Int{1, 1}));
  // The document written from it reads back as the same map.
  std::string written = SceneInfoJson::Write(scene);
  // Comparing the two written texts covers every field that the writer puts out, without listing
  // them here.
  auto again = SceneInfoJson::Read(written, "Scene2.json");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(SceneInfoJson::Write(*again), written);
}

TEST(MapSourceConverter, SideFileMistakesNameTheFileAndTheKey) {
  struct Case {
    const char* points;
    const char* expected;
  };
  // Places are given as paths with list indexes from 0. The key the converter accepts is
  // drooInfoList, so the spelling doorInfoList is refused as unknown. The width is refused for
  // another reason: the grid already fixes it, and a second value could disagree.
  const Case cases[] = {
      {R"({"doorInfoList": []})", "/doorInfoList: unknown key"},
      {R"({"width": 4})", "\"width\" comes from the grid file"},
      {R"({"bornAreaInfo": {"x": 1, "w": 2}})", "/bornAreaInfo/w: unknown key"},
      {R"({"guardInfoList": [{"direction": "North"}]})", "/guardInfoList/0/direction: expected a direction"},
      {R"({"bornAreaInfo": )", "parse error"},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so a capture lasts for one conversion only.
    Engine::Log::Capture capture;
    auto result = MapSourceConverter::Convert("..\n", "Scene3.txt", c.points, "Scene3.points.json");
    EXPECT_EQ(result.sceneInfo, nullptr) << c.points;
    ASSERT_FALSE(result.errors.empty()) << c.points;
    EXPECT_NE(result.errors[0].find("Scene3.points.json"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[0].find(c.expected), std::string::npos) << result.errors[0];
  }
}

// The id is the run of digits between "Scene" and the first dot. It must not be empty or have
// other characters after it, so "Scene.json" and "Scene1x.json" give no id, while a points file
// yields the id of its scene.
TEST(MapSourceConverter, SceneIdsComeFromTheFileName) {
  EXPECT_EQ(MapSourceConverter::SceneIdOf("maps/Scene12.json"), 12);
  EXPECT_EQ(MapSourceConverter::SceneIdOf("Scene0.points.json"), 0);
  EXPECT_FALSE(MapSourceConverter::SceneIdOf("Scene.json").has_value());
  EXPECT_FALSE(MapSourceConverter::SceneIdOf("Town1.json").has_value());
  EXPECT_FALSE(MapSourceConverter::SceneIdOf("Scene1x.json").has_value());
  EXPECT_EQ(MapSourceConverter::PointsPathFor("a/Scene4.txt"), std::filesystem::path("a/Scene4.points.json"));
}
