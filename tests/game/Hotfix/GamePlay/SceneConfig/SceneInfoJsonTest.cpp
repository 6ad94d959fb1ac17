/*
 * Exercises SceneInfoJson in both directions: Read turns a document into a SceneInfo, or gives
 * null and an error with the document's name and the JSON path of the bad value, and Write turns
 * the scene back into text. Options decide whether unknown keys are refused, which defaults fill
 * missing keys and whether the size and the cells may be left out. The shared sample document
 * serves the plain reading and the round trip; the other tests use short texts of their own.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// The gaps in this document are used by the tests: the second monster point has nothing but an id,
// the last cell has no walkable key and the second door has a null exportInfo. The key
// drooInfoList must keep this spelling, since it is the one the reader knows.
constexpr const char* kDocument = R"({
  "width": 2, "height": 2,
  "bornAreaInfo": {"x": 1, "y": 0, "width": 1, "height": 2},
  "monsterPointInfoList": [
    {"id": 7, "x": 0, "y": 1, "width": 2, "height": 1, "refreshTime": 30,
     "monsterDensityInfoList": [{"id": 1001, "count": 3}, {"id": 1002, "count": 5}]},
    {"id": 8}
  ],
  "npcInfoList": [{"id": 100, "x": 0, "y": 0, "width": 1, "height": 1, "direction": 2}],
  "guardInfoList": [{"id": 1, "x": 1, "y": 1, "width": 1, "height": 1, "direction": 4}],
  "safeAreaInfoList": [{"id": 3, "x": 0, "y": 0, "width": 1, "height": 1}],
  "drooInfoList": [
    {"id": 1, "x": 1, "y": 1, "width": 1, "height": 1, "targetSceneId": 2, "targetDoorId": 5,
     "exportInfo": {"x": 0, "y": 1, "width": 1, "height": 1}},
    {"id": 2, "x": 0, "y": 0, "width": 0, "height": 0, "targetSceneId": 0, "targetDoorId": 1, "exportInfo": null}
  ],
  "cellInfoList": [
    {"x": 0, "y": 0, "walkable": true}, {"x": 1, "y": 0, "walkable": false},
    {"x": 0, "y": 1, "walkable": true}, {"x": 1, "y": 1}
  ]
})";

} // namespace

TEST(SceneInfoJson, ReadsEveryRecordWithTheDocumentsKeys) {
  std::unique_ptr<SceneInfo> scene = SceneInfoJson::Read(kDocument, "SceneConfig/Scene1");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->width, 2);
  EXPECT_EQ(scene->bornAreaInfo.height, 2);
  ASSERT_EQ(scene->monsterPointInfoList.size(), 2U);
  const MonsterPointInfo& point = scene->monsterPointInfoList[0];
  EXPECT_EQ(point.refreshTime, 30);
  ASSERT_EQ(point.monsterDensityInfoList.size(), 2U);
  EXPECT_EQ(point.monsterDensityInfoList[1].count, 5);
  // Missing keys keep the defaults; run-time fields start fresh.
  EXPECT_EQ(scene->monsterPointInfoList[1].refreshTime, 1);
  EXPECT_FLOAT_EQ(scene->monsterPointInfoList[1].mLastRefreshTime, -1.0F);
  // Directions are stored as numbers, clockwise from Up = 0, so 2 is Right and 4 is Down.
  EXPECT_EQ(scene->npcInfoList.at(0).direction, Direction::Right);
  EXPECT_EQ(scene->guardInfoList.at(0).direction, Direction::Down);
  EXPECT_EQ(scene->safeAreaInfoList.at(0).id, 3);
  ASSERT_EQ(scene->drooInfoList.size(), 2U);
  EXPECT_EQ(scene->drooInfoList[0].targetDoorId, 5);
  ASSERT_TRUE(scene->drooInfoList[0].exportInfo.has_value());
  // Half of the 1 × 1 door is cut off to nothing here, which leaves the corner (0, 1) itself.
  EXPECT_EQ(scene->drooInfoList[0].GetExportPoint(), (Vector2Int{0, 1}));
  // An explicit null is accepted and means the door has no export point of its own.
  EXPECT_FALSE(scene->drooInfoList[1].exportInfo.has_value());
  ASSERT_EQ(scene->cellInfoList.size(), 4U);
  // Cells are found by their place in the list, y * width + x, so (0, 1) is entry 1 * 2 + 0 = 2.
  EXPECT_TRUE(scene->IsCellWalkable(0, 1));
  EXPECT_FALSE(scene->IsCellWalkable(1, 1)); // walkable defaults to false
}

TEST(SceneInfoJson, AnEmptyObjectIsAMapWithoutCellsAndIsRefusedLikeEmptyText) {
  // A map of no cells would play a scene with nowhere to stand and nothing to fight.
  std::string error;
  Engine::Log::Capture capture;
  // The missing width stays at 0, and it is the range check on the size that refuses the map.
  EXPECT_EQ(SceneInfoJson::Read("{}", "SceneConfig/Scene9", {}, &error), nullptr);
  EXPECT_NE(error.find("SceneConfig/Scene9"), std::string::npos) << error;
  EXPECT_NE(error.find("/width: 0 is outside 1 … 1024"), std::string::npos) << error;
  // The options and the error pointer can be left out; a failed read still answers with null.
  EXPECT_EQ(SceneInfoJson::Read("", "SceneConfig/Scene9"), nullptr);
}

TEST(SceneInfoJson, AShortCellListMakesTheMissingCellsOffGrid) {
  // Four entries for a grid of 3 × 2 = 6. Cell (0, 1) is entry 3, the last one present; (1, 1)
  // would be entry 4 and reads as off the grid, although its position lies inside the map. Too few
  // cells are accepted, unlike too many.
  auto scene = SceneInfoJson::Read(R"({"width": 3, "height": 2, "cellInfoList": [
      {"x":0,"y":0,"walkable":true},{"x":1,"y":0,"walkable":true},{"x":2,"y":0,"walkable":true},
      {"x":0,"y":1,"walkable":true}]})",
                                   "short");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->IsCellWalkable(0, 1));
  EXPECT_EQ(scene->GetCellInfo(1, 1), nullptr);
}

TEST(SceneInfoJson, MalformedDocumentsAreReportedWithPathAndErrorAndGiveNoMap) {
  struct Case {
    const char* text;
    const char* expectedDetail;
  };
  // The type-error objects here have no usable width either, yet the wrong type is what must be
  // reported, not the size of 0. Values are not converted to fit: 1.5 is not rounded, 1 does not
  // count as true, and 3000000000 is above the int32_t limit of 2147483647. Direction 9 lies past
  // the last one, Same = 8.
  const Case cases[] = {
      {R"({"width": 2, "height": )", "parse error"},
      {R"([1, 2])", "expected an object"},
      {R"({"width": "wide"})", "/width: expected an integer"},
      {R"({"width": 1.5})", "/width: expected an integer"},
      {R"({"height": 3000000000})", "does not fit a 32-bit integer"},
      {R"({"cellInfoList": {"x": 0}})", "/cellInfoList: expected a list"},
      {R"({"cellInfoList": [{"walkable": 1}]})", "/cellInfoList/0/walkable: expected true or false"},
      {R"({"npcInfoList": [{"direction": 9}]})", "/npcInfoList/0/direction: expected a direction"},
      {R"({"drooInfoList": [{"exportInfo": 4}]})", "/drooInfoList/0/exportInfo: expected an object"},
  };
  for (const Case& c : cases) {
    Engine::Log::Capture capture;
    std::string error;
    EXPECT_EQ(SceneInfoJson::Read(c.text, "SceneConfig/Scene3", {}, &error), nullptr) << c.text;
    EXPECT_NE(error.find("SceneConfig/Scene3"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expectedDetail), std::string::npos) << error;
    // The log has to name the document too, because a caller that passes no error pointer learns
    // the reason only there.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "SceneConfig/Scene3")) << c.text;
  }
}

TEST(SceneInfoJson, TheParserErrorNamesLineAndColumn) {
  std::string error;
  Engine::Log::Capture capture;
  EXPECT_EQ(SceneInfoJson::Read("{\n  \"width\": 2,\n  \"height\" 3\n}", "m", {}, &error), nullptr);
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(SceneInfoJson, StrictReadingRefusesUnknownKeysAndAuthoringDefaultsApply) {
  SceneInfoJson::Options strict;
  strict.rejectUnknownKeys = true;
  strict.authoringDefaults = true;
  // Without this the texts below would fail on their missing width, as the empty object does.
  strict.partial = true; // a side file: no size, no cells
  std::string error;
  {
    Engine::Log::Capture capture;
    EXPECT_EQ(SceneInfoJson::Read(R"({"doorInfoList": []})", "side", strict, &error), nullptr);
    EXPECT_NE(error.find("/doorInfoList: unknown key"), std::string::npos) << error;
  }
  // With authoring defaults a missing refreshTime becomes 300 instead of the usual 1, a missing
  // count becomes 1, and an NPC without size or direction is one cell wide and faces Down. The
  // guard shows that a direction can also be given by name.
  auto scene = SceneInfoJson::Read(R"({"monsterPointInfoList": [{"monsterDensityInfoList": [{"id": 1}]}],
      "guardInfoList": [{"id": 1, "direction": "Left"}], "npcInfoList": [{"id": 2}]})",
                                   "side", strict, &error);
  ASSERT_NE(scene, nullptr) << error;
  EXPECT_EQ(scene->monsterPointInfoList[0].refreshTime, 300);
  EXPECT_EQ(scene->monsterPointInfoList[0].monsterDensityInfoList[0].count, 1);
  EXPECT_EQ(scene->guardInfoList[0].direction, Direction::Left);
  EXPECT_EQ(scene->npcInfoList[0].direction, Direction::Down);
  EXPECT_EQ(scene->npcInfoList[0].width, 1);
  // The lenient reading of game documents ignores keys it does not know.
  EXPECT_NE(SceneInfoJson::Read(R"({"futureKey": 1, "width": 1, "height": 1})", "doc"), nullptr);
}

TEST(SceneInfoJson, WrittenDocumentsReadBackUnchanged) {
  std::unique_ptr<SceneInfo> scene = SceneInfoJson::Read(kDocument, "in");
  ASSERT_NE(scene, nullptr);
  std::string written = SceneInfoJson::Write(*scene);
  EXPECT_NE(written.find("\"drooInfoList\""), std::string::npos);
  // Run-time state must stay out of the document, or a saved map would come back with a timer that
  // is already running.
  EXPECT_EQ(written.find("shouldRefresh"), std::string::npos);
  EXPECT_EQ(written.find("mLastRefreshTime"), std::string::npos);
  std::unique_ptr<SceneInfo> again = SceneInfoJson::Read(written, "out");
  ASSERT_NE(again, nullptr);
  // Comparing whole texts covers every written key at once, but it shows only that the second pass
  // loses nothing more. A value lost in the first pass would be missing from both texts, so the
  // lines below compare some values with the source document.
  EXPECT_EQ(SceneInfoJson::Write(*again), written);
  EXPECT_FALSE(again->drooInfoList[1].exportInfo.has_value());
  EXPECT_EQ(again->monsterPointInfoList[0].monsterDensityInfoList[0].id, 1001);
  EXPECT_EQ(again->guardInfoList[0].direction, Direction::Down);
}
