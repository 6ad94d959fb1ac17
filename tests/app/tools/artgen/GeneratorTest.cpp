/*
 * Writes small document tables into a temporary folder, runs the art generator on them and checks
 * the files it produces. The fixture generates one world for its whole suite, and its tests only
 * read the result, so they can run in any order. They follow names from one JSON file to another,
 * from states to clips to atlas frames, to show that the references resolve. Two further tests
 * stand alone: one generates twice to see stale output removed, the other checks the table from
 * facing to view.
 */
#include "app/tools/artgen/core/Generator.h"

#include "app/tools/artgen/core/Clips.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

void WriteFile(const fs::path& file, const std::string& text) {
  // The tables and scene files go into folders that do not exist yet.
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is complete before the
  // generator reads it.
  std::ofstream(file) << text;
}

// A missing or malformed file makes parse throw, which fails the calling test.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Only builds the path. Callers clear it before use and remove it afterwards; the process id keeps
// parallel runs apart.
fs::path TestRoot(const std::string& name) {
  return fs::temp_directory_path() / ("artgen-test-" + name + "-" + std::to_string(::getpid()));
}

// Replaces the whole model table with a header and one JSON array per line, such as ["53001",
// "Prefab/Model/53001"]. Calling it again with fewer ids therefore removes models.
void WriteModels(const fs::path& docs, const std::vector<int>& ids) {
  std::string text = "[\"\", \"PathFileName\"]\n";
  for (int id : ids)
    text += "[\"" + std::to_string(id) + "\", \"Prefab/Model/" + std::to_string(id) + "\"]\n";
  WriteFile(docs / "Model.txt", text);
}

// A small world, drawn once for the suite: the hero, a monster, a minion, a guard, a
// character, and a model that a monster and a minion share.
class ArtGeneratorTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error); // the fixture leaves most documents out
    root = TestRoot("world");
    fs::remove_all(root);
    const fs::path docs = root / "txt";
    WriteModels(docs, {50000, 51001, 51002, 52001, 53001, 54001});
    // The last column is the model id. Monster 1002 and minion 2100 both name 51002, which makes
    // that the shared model.
    WriteFile(docs / "Monster.txt", "[\"\", \"Name\", \"ModelId\"]\n[\"1001\", \"史莱姆\", \"51001\"]\n"
                                    "[\"1002\", \"狼\", \"51002\"]\n");
    WriteFile(docs / "Minion.txt", "[\"2000\", \"骷髅\", \"52001\"]\n[\"2100\", \"狼崽\", \"51002\"]\n");
    WriteFile(docs / "Guard.txt", "[\"1\", \"卫兵\", \"53001\"]\n");
    WriteFile(docs / "Npc.txt", "[\"100\", \"村长\", \"54001\"]\n");
    WriteFile(docs / "Bullet.txt", "[\"200\", \"Prefab/Bullet/200\", \"0\", \"12\", \"3\", \"\", \"400\"]\n");
    WriteFile(docs / "Effect.txt", "[\"400\", \"0\", \"Prefab/Effect/400\", \"\"]\n");
    WriteFile(docs / "Item.txt",
              "[\"0\", \"金币\", \"0\", \"True\", \"1\", \"-1\", \"\", \"\", \"\", \"Icon/Item/0\"]\n");
    WriteFile(docs / "Scene.txt",
              "[\"1\", \"草原\", \"1\", \"SceneConfig/Scene1\", \"Prefab/Map/Scene1\", \"\"]\n");
    // A 3 × 2 field: one rock at (2, 0), a door on (0, 1).
    WriteFile(root / "SceneConfig/Scene1.json",
              R"({"width": 3, "height": 2, "cellInfoList": [{"x": 2, "y": 0, "walkable": false}],
                  "drooInfoList": [{"id": 1, "x": 0, "y": 1, "width": 1, "height": 1, "targetSceneId": 0}]})");
    WriteFile(root / "looks.json", "{}");
    // Has to exist before Generate runs, since it counts the errors logged during that call.
    Engine::Log::Capture capture;
    // The last argument is the folder under which SceneConfig/Scene1.json was written.
    generated = ArtGen::Generate({docs, root / "looks.json", root / "out", root});
    errors = capture.Count(Engine::LogLevel::Error);
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  static inline fs::path root;
  static inline bool generated = false;
  static inline size_t errors = 0;
  // Initialized for each test object, which happens after SetUpTestSuite has set root.
  const fs::path out = root / "out";
};

// Returns a pointer into the list, valid only while the parsed document lives, or null when no
// entry has the name. An entry without a name is treated as having an empty one.
const json* FindByName(const json& list, const std::string& name) {
  for (const auto& entry : list)
    if (entry.value("name", "") == name)
      return &entry;
  return nullptr;
}

// Returns the fields of the first component of that type, not the component itself, or null. The
// node must have a "components" entry, because a const lookup cannot add a missing key.
const json* FindComponent(const json& node, const std::string& type) {
  for (const auto& c : node["components"])
    if (c["type"] == type)
      return &c["fields"];
  return nullptr;
}

TEST_F(ArtGeneratorTest, EveryModelHasEveryStateItsActorsPlayWithTheirEventsAndFrames) {
  ASSERT_TRUE(generated);
  EXPECT_EQ(errors, 0u);
  // The states depend on who uses a model. Hit appears for monsters but not for the minion's
  // 52001, so the shared 51002 needs it because of its monster.
  const std::map<int, std::set<std::string>> expected = {
      {50000, {"Attack", "Die", "Idle", "Move", "Skill"}},
      {51001, {"Attack", "Die", "Hit", "Idle", "Move"}},
      {51002, {"Attack", "Die", "Hit", "Idle", "Move"}}, // a monster's and a minion's model
      {52001, {"Attack", "Die", "Idle", "Move"}},
      {53001, {"Attack", "Idle"}},
      {54001, {"Idle"}},
  };
  for (const auto& [id, states] : expected) {
    SCOPED_TRACE(id);
    const json prefab = ReadJson(out / "Prefab/Model" / (std::to_string(id) + ".json"));
    const json atlas = ReadJson(out / "Atlas/spriteatlas" / ("Model" + std::to_string(id) + ".json"));
    std::set<std::string> frames;
    for (const auto& f : atlas["frames"])
      frames.insert(f["name"].get<std::string>());
    const json* animator = FindComponent(prefab, "Animator");
    ASSERT_NE(animator, nullptr);
    std::set<std::string> names;
    for (const auto& s : (*animator)["states"])
      names.insert(s["name"].get<std::string>());
    std::set<std::string> wanted;
    // Each state comes in nine facings, Attack0 to Attack8, so model 50000 must have 5 × 9 = 45.
    // The sets are compared whole, so a surplus state fails as well as a missing one.
    for (const auto& state : states)
      for (int facing = 0; facing <= 8; ++facing)
        wanted.insert(state + std::to_string(facing));
    EXPECT_EQ(names, wanted);
    for (const auto& s : (*animator)["states"]) {
      const std::string name = s["name"];
      // The facing is a single digit at the end of the name: "Move5" splits into facing 5 and
      // state "Move".
      const int facing = name.back() - '0';
      EXPECT_EQ(s["flipX"].get<bool>(), facing == 5 || facing == 6 || facing == 7) << name;
      // A state refers to its clip by name, and the clip's frames in turn must be names in the
      // model's own atlas.
      const json* clip = FindByName((*animator)["clips"], s["clip"]);
      ASSERT_NE(clip, nullptr) << name;
      for (const auto& frame : (*clip)["frames"])
        EXPECT_TRUE(frames.count(frame.get<std::string>())) << frame;
      // Frames count from 0, so an event placed at count lies just past the last frame, at the end
      // of the clip.
      const int count = static_cast<int>((*clip)["frames"].size());
      std::map<std::string, std::pair<std::string, int>> events; // parameter → channel, frame
      for (const auto& e : (*clip)["events"])
        events[e["parameter"]] = {e["channel"], e["frame"]};
      const std::string state = name.substr(0, name.size() - 1);
      if (state == "Attack") {
        ASSERT_TRUE(events.count("Attack") && events.count("AttackEnd")) << name;
        EXPECT_EQ(events["Attack"].first, "frame");
        // The hit must fall inside the swing, neither on the first frame nor at the end; with 6
        // frames, 1 to 5 pass.
        EXPECT_GT(events["Attack"].second, 0);
        EXPECT_LT(events["Attack"].second, count);
        EXPECT_EQ(events["AttackEnd"], (std::pair<std::string, int>{"end", count}));
        EXPECT_FALSE((*clip)["loop"].get<bool>());
      } else if (state == "Skill") {
        ASSERT_TRUE(events.count("Skill") && events.count("SkillEnd")) << name;
        EXPECT_LT(events["Skill"].second, count);
        EXPECT_EQ(events["SkillEnd"], (std::pair<std::string, int>{"end", count}));
      } else if (state == "Die") {
        // If the event is missing, the lookup adds an empty channel with frame 0, which fails the
        // comparison, so no separate check is needed.
        EXPECT_EQ(events["DieEnd"], (std::pair<std::string, int>{"end", count}));
      } else if (state == "Hit") {
        EXPECT_EQ(events["HitEnd"], (std::pair<std::string, int>{"end", count}));
      } else {
        // Idle and Move reach this branch. They loop, and their closing event uses the "complete"
        // channel where the one-shot states use "end".
        EXPECT_EQ(events[state + "End"], (std::pair<std::string, int>{"complete", count}));
        EXPECT_TRUE((*clip)["loop"].get<bool>());
      }
    }
    // The model controller's anchors exist as children.
    const json* controller = FindComponent(prefab, "ModelController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ((*controller)["id"], id);
    // The controller stores anchors as child names, so each name must match a child of the same
    // prefab.
    EXPECT_NE(FindByName(prefab["children"], (*controller)["statusBarTransform"]), nullptr);
    ASSERT_EQ((*controller)["firePointArray"].size(), 8u);
    for (const auto& point : (*controller)["firePointArray"])
      EXPECT_NE(FindByName(prefab["children"], point.get<std::string>()), nullptr) << point;
    const json* collider = FindComponent(prefab, "BoxCollider2D");
    ASSERT_NE(collider, nullptr);
    EXPECT_GT((*collider)["size"][1].get<double>(), 0.3);
    EXPECT_NE(FindComponent(prefab, "SpriteRenderer"), nullptr);
    EXPECT_NE(FindComponent(prefab, "AnimationEventListener"), nullptr);
  }
}

// The table gives paths without an extension: "Prefab/Bullet/200" becomes a .json prefab and
// "Icon/Item/0" a .png picture. The focus target has no table row here, yet is expected in two
// folders.
TEST_F(ArtGeneratorTest, WritesBulletEffectIconAndFocusAssetsAtTheirTablePaths) {
  ASSERT_TRUE(generated);
  for (const char* file :
       {"Prefab/Bullet/200.json", "Prefab/Effect/400.json", "Prefab/Misc/FocusTarget.json",
        "GamePlay/Misc/prefab/FocusTarget.json", "Icon/Item/0.png", "Atlas/png_s/Bullet.png",
        "Atlas/spriteatlas/Effect.json", "Atlas/spriteatlas/Ui.json", "Atlas/spriteatlas/Icon.json"})
    EXPECT_TRUE(fs::exists(out / file)) << file;
  const json bullet = ReadJson(out / "Prefab/Bullet/200.json");
  // Asserted first because the next line dereferences the result.
  ASSERT_NE(FindComponent(bullet, "BulletController"), nullptr);
  EXPECT_EQ((*FindComponent(bullet, "BulletController"))["id"], 200);
  const json effect = ReadJson(out / "Prefab/Effect/400.json");
  ASSERT_NE(FindComponent(effect, "EffectController"), nullptr);
  EXPECT_GT((*FindComponent(effect, "EffectController"))["lifeTime"].get<double>(), 0);
}

// The expected counts come from the fixture's scene: 3 × 2 cells give six ground tiles, the one
// unwalkable cell gives one obstacle, and there is one door.
TEST_F(ArtGeneratorTest, TheMapObjectHasATilePerCellAnObstaclePerBlockedCellAndItsDoors) {
  ASSERT_TRUE(generated);
  const json map = ReadJson(out / "Prefab/Map/Scene1.json");
  const json* controller = FindComponent(map, "MapController");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ((*controller)["width"], 3);
  EXPECT_EQ((*controller)["height"], 2);
  const json* ground = FindByName(map["children"], "Ground");
  const json* obstacles = FindByName(map["children"], "Obstacles");
  const json* doors = FindByName(map["children"], "Doors");
  // Stops here if a group is missing, since the lines below dereference all three pointers.
  ASSERT_TRUE(ground && obstacles && doors);
  // The blocked cell has a ground tile too, otherwise this would be five.
  EXPECT_EQ((*ground)["children"].size(), 6u);
  ASSERT_EQ((*obstacles)["children"].size(), 1u);
  const json& rock = (*obstacles)["children"][0];
  EXPECT_NEAR(rock["transform"]["position"][0].get<double>(), 2.5, 1e-9); // the centre of cell x = 2
  EXPECT_NEAR(rock["transform"]["position"][1].get<double>(), 0.0, 0.05); // standing on its cell's floor
  EXPECT_NE(FindComponent(rock, "StaticDepthController"), nullptr);
  ASSERT_EQ((*doors)["children"].size(), 1u);
  EXPECT_NE(FindComponent((*doors)["children"][0], "Animator"), nullptr);
  // Every sprite the map names exists in the look's atlas.
  std::set<std::string> frames;
  // The atlas path is taken from the first ground tile alone, so obstacles and doors pass only if
  // their sprites are in that same atlas.
  const json* sprite = FindComponent((*ground)["children"][0], "SpriteRenderer");
  ASSERT_NE(sprite, nullptr);
  const json atlas = ReadJson(out / ((*sprite)["atlas"].get<std::string>() + ".json"));
  for (const auto& f : atlas["frames"])
    frames.insert(f["name"].get<std::string>());
  for (const json* group : {ground, obstacles, doors})
    for (const auto& node : (*group)["children"])
      EXPECT_TRUE(frames.count((*FindComponent(node, "SpriteRenderer"))["sprite"].get<std::string>()));
}

// Generates twice into the same output folder with a shorter model table the second time. No actor
// table is written, so being listed in Model.txt is enough for a model to be drawn.
TEST(ArtGeneratorOutput, AModelThatLeavesTheTablesLeavesTheOutputToo) {
  // Set again because this test may run without the fixture's setup.
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  const fs::path root = TestRoot("stale");
  fs::remove_all(root);
  const fs::path docs = root / "txt", out = root / "out";
  WriteFile(root / "looks.json", "{}");
  WriteModels(docs, {53001, 54001});
  ASSERT_TRUE(ArtGen::Generate({docs, root / "looks.json", out}));
  // Proves that the files existed after the first run; without this, their absence later would
  // show nothing.
  ASSERT_TRUE(fs::exists(out / "Prefab/Model/54001.json"));
  ASSERT_TRUE(fs::exists(out / "Atlas/png_s/Model54001.png"));
  WriteModels(docs, {53001});
  ASSERT_TRUE(ArtGen::Generate({docs, root / "looks.json", out}));
  EXPECT_FALSE(fs::exists(out / "Prefab/Model/54001.json"));
  EXPECT_FALSE(fs::exists(out / "Atlas/png_s/Model54001.png"));
  // The remaining model must still be there, so a run that merely emptied the folder would fail.
  EXPECT_TRUE(fs::exists(out / "Prefab/Model/53001.json"));
  fs::remove_all(root);
}

// Facings 5, 6 and 7 reuse the view of facing 8 - n, flipped: 5 mirrors 3, 6 mirrors 2 and 7
// mirrors 1. Facing 8 gives the same unflipped view as 4.
TEST(ArtGeneratorFacing, LeftFacingsMirrorTheRightAndSameLooksDown) {
  const struct {
    int facing;
    ArtGen::View view;
    bool flip;
  } cases[] = {{0, ArtGen::View::Up, false},    {1, ArtGen::View::UpRight, false},
               {2, ArtGen::View::Right, false}, {3, ArtGen::View::DownRight, false},
               {4, ArtGen::View::Down, false},  {5, ArtGen::View::DownRight, true},
               {6, ArtGen::View::Right, true},  {7, ArtGen::View::UpRight, true},
               {8, ArtGen::View::Down, false}};
  for (const auto& c : cases) {
    const auto fv = ArtGen::ViewForFacing(c.facing);
    EXPECT_EQ(fv.view, c.view) << c.facing;
    EXPECT_EQ(fv.flipX, c.flip) << c.facing;
  }
}

} // namespace
