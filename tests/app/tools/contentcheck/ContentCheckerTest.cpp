/*
 * Breaks copies of the shipped content in known ways and expects the content checker to report
 * each fault, after first checking that the shipped content itself has no errors. A test makes a
 * ContentCopy, edits or adds files in it, runs the checker on the copy's folders and searches the
 * report for part of an expected message. Single edits to tables, interface templates and maps are
 * rows of parameterised suites; faults that need several files have tests of their own. The
 * shipped folders are only read, so the tests do not disturb one another.
 */
#include "app/tools/contentcheck/core/ContentChecker.h"

#include "app/tools/contentcheck/core/ArtRules.h"
#include "engine/prefab/Prefab.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using ContentCheck::ContentChecker;
using ContentCheck::ContentReport;

namespace {

const fs::path ShippedResources = fs::path(TARN_SOURCE_DIR) / "assets" / "Resources";
const fs::path ShippedMapSources = fs::path(TARN_SOURCE_DIR) / "assets" / "MapSources";
const std::string PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr const char* MessageBoxTemplate = "Package_p/Ui/MessageBoxUi/prefab/MessageBoxUi.json";

// Binary mode keeps carriage returns and other bytes as they are, which the edits and the image
// and sound cuts rely on. A file that cannot be opened reads as an empty string, so callers that
// need content check for it.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Creates the missing folders on the way and replaces a file that is already there.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Joins the findings one to a line, so that a failed expectation shows what the checker did
// report.
std::string Describe(const ContentReport& report) {
  std::string text;
  for (const auto& finding : report.Findings())
    text += ContentReport::Format(finding) + "\n";
  return text;
}

// A copy of the shipped content in a fresh folder, for one test to break.
class ContentCopy {
public:
  ContentCopy() {
    // The process id keeps runs of several builds on one machine apart.
    mRoot = fs::temp_directory_path() /
            ("contentcheck_" + std::to_string(::getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was stopped early leaves its folder behind, and a later process can get the same
    // id; old files must not mix with the new copy.
    fs::remove_all(mRoot);
    fs::create_directories(mRoot);
    fs::copy(ShippedResources, mRoot / "Resources", fs::copy_options::recursive);
    fs::copy(ShippedMapSources, mRoot / "MapSources", fs::copy_options::recursive);
    // Kept beside Resources as in the shipped tree, so that "../StreamingAssets/GameConfig.txt",
    // seen from Resources, names the copy and not the shipped file.
    fs::copy(ShippedResources.parent_path() / "StreamingAssets", mRoot / "StreamingAssets",
             fs::copy_options::recursive);
  }
  ~ContentCopy() { fs::remove_all(mRoot); }

  fs::path Resources() const { return mRoot / "Resources"; }
  fs::path MapSources() const { return mRoot / "MapSources"; }
  fs::path Root() const { return mRoot; }

  // Replaces the first occurrence of a text in a file; false when it is not there.
  bool Replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = ReadFile(Resources() / file);
    const size_t at = text.find(from);
    if (at == std::string::npos)
      return false;
    // Only the first match changes. Replacing "\n" with "\r\n", for example, puts a carriage
    // return at the end of the first line alone.
    WriteFile(Resources() / file, text.replace(at, from.size(), to));
    return true;
  }
  // The line goes straight after the last byte, so the file has to end in a newline for the new
  // row to stand on a line of its own.
  void Append(const std::string& file, const std::string& line) const {
    WriteFile(Resources() / file, ReadFile(Resources() / file) + line + "\n");
  }

private:
  fs::path mRoot;
};

} // namespace

TEST(ContentChecker, ShippedContentHasNoErrors) {
  // The members are the resources, the generated art and the map sources. The art root stays empty
  // until generated models are found below.
  ContentChecker::Options options{ShippedResources, {}, ShippedMapSources};
  const fs::path generated = fs::path(TARN_BINARY_DIR) / "generated" / "Resources";
  if (fs::exists(generated / "Prefab" / "Model")) {
    options.generatedRoot = generated; // the art generator has run in this build: check its output too
  } else {
    std::printf("no generated art in %s: the art checks are skipped\n", generated.c_str());
  }
  const ContentReport report = ContentChecker::Run(options);
  // Only errors fail the test. Describe puts the whole report, other findings included, into the
  // failure message.
  EXPECT_EQ(report.ErrorCount(), 0u) << Describe(report);
}

// One fault as data: which file to edit, what to change and what the checker must say about it. A
// new fault needs only a new row in one of the suites below.
struct BrokenContent {
  // Becomes part of the test's name, so it may hold only letters and digits and must be unique
  // within its suite.
  const char* name;
  const char* file; // under Resources/
  const char* from; // replaced text; empty: `to` is appended as a new line
  const char* to;
  const char* expected; // part of the error the checker must report
};

class ContentCheckerFinds : public ::testing::TestWithParam<BrokenContent> {};

// Makes the one edit in a fresh copy and looks for the expected text in the report. Other errors
// may appear beside it, since one wrong cell can upset several rules.
TEST_P(ContentCheckerFinds, TheFault) {
  const BrokenContent& broken = GetParam();
  ContentCopy copy;
  if (std::string(broken.from).empty()) {
    copy.Append(broken.file, broken.to);
  } else {
    // When the shipped content changes and the text to replace is gone, the test stops here with a
    // clear message and does not go on to check an unbroken copy.
    ASSERT_TRUE(copy.Replace(broken.file, broken.from, broken.to))
        << broken.from << " is not in " << broken.file;
  }
  // No map sources are passed, so the converted maps are not compared with the files they were
  // made from.
  const ContentReport report = ContentChecker::Run({copy.Resources(), {}});
  EXPECT_TRUE(report.HasError(broken.expected))
      << "expected an error with \"" << broken.expected << "\", got:\n"
      << Describe(report);
}

// A row should break one rule and leave the others satisfied, so that the message proves the rule
// meant. Model 51098 fails because it has no row in Model, while 50000 fails because it lies
// outside the numbers monsters may use. The raw strings R"(...)" keep the tables' quotes and
// backslashes as they stand in the files; the quotes in "from" must match the file byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCheckerFinds,
    ::testing::Values(
        BrokenContent{"DuplicateKey", "Document/txt/Npc.txt", "", R"(["101", "重复", "54002"])",
                      "used again"},
        BrokenContent{"NotJson", "Document/txt/Npc.txt", "", R"(["105", "x")", "one JSON array"},
        BrokenContent{"ConfigurationNotJson", "../StreamingAssets/GameConfig.txt", "\"channelId\": 0,",
                      "\"channelId\": 0", "GameConfig.txt"},
        BrokenContent{"ConfigurationMemberOfTheWrongKind", "../StreamingAssets/GameConfig.txt",
                      "\"useSdk\": false", "\"useSdk\": \"no\"", "useSdk"},
        BrokenContent{"RequiredParameterRemoved", "Document/txt/SpecialParameter.txt",
                      R"(["ViewDistance", "11"])", R"(["ViewDistanse", "11"])",
                      "the row \"ViewDistance\" is missing; the game cannot be played"},
        BrokenContent{"TooFewColumns", "Document/txt/Npc.txt", "", R"(["105", "测试"])", "2 columns"},
        BrokenContent{"NumberNotInQuotes", "Document/txt/Npc.txt", "", R"(["105", "测试", 54002])",
                      "every cell is a string"},
        BrokenContent{"BadIntCell", "Document/txt/Monster.txt", R"("绿史莱姆", "51001", "1")",
                      R"("绿史莱姆", "51001", "one")", "column 3 Level"},
        BrokenContent{"GameLoaderRefusesFractionalBuffTime", "Document/txt/Buff.txt", R"(, "6", "1", "405")",
                      R"(, "6.5", "1", "405")", "the game's loader stops here"},
        BrokenContent{"CarriageReturn", "Document/txt/Bullet.txt", "\n", "\r\n", "carriage return"},
        BrokenContent{"ByteOrderMark", "Document/txt/Item.txt", "[", "\xEF\xBB\xBF[", "byte-order mark"},
        BrokenContent{"UnknownModel", "Document/txt/Monster.txt", R"("绿史莱姆", "51001")",
                      R"("绿史莱姆", "51098")", "model \"51098\" has no row in Model"},
        BrokenContent{"MonsterModelOutOfRange", "Document/txt/Monster.txt", R"("绿史莱姆", "51001")",
                      R"("绿史莱姆", "50000")", "Monster models are numbered"},
        BrokenContent{"MissingBullet", "Document/txt/Bullet.txt", R"(["210", "Prefab/Bullet/210")",
                      R"(["219", "Prefab/Bullet/219")", "bullet \"210\" has no row in Bullet"},
        BrokenContent{"SkillBringsMissingBuff", "Document/txt/Skill.txt", R"(\"id\":300})", R"(\"id\":399})",
                      "buff 399 has no row"},
        BrokenContent{"SummonWithoutMinionRows", "Document/txt/Skill.txt", R"(\"minionEntryId\":1000)",
                      R"(\"minionEntryId\":2000)", "the summon needs Minion row 2001"},
        BrokenContent{"TopSkillLevelWithCost", "Document/txt/Skill.txt", R"("4000", "", "召唤雷电)",
                      R"("4000", "0,0,5", "召唤雷电)", "top level has an empty cost"},
        BrokenContent{"ItemTypeMismatch", "Document/txt/SpecialParameter.txt", "2,100,10", "0,100,10",
                      "is of type 2, the list says 0"},
        BrokenContent{"PotionContent", "Document/txt/Item.txt", R"("20,150")", R"("10,150")",
                      "potion's content"},
        BrokenContent{"MissingText", "Document/txt/Localization.txt", R"(["GetItem")", R"(["GotItem")",
                      "\"GetItem\""},
        BrokenContent{"FormatLosesPlaceholder", "Document/txt/Localization.txt", "获得{0}×{1}", "获得{0}",
                      "{1}"},
        BrokenContent{"StrayBrace", "Document/txt/Localization.txt", "闪避", "闪避{", "brace"},
        BrokenContent{"MissingErrorCode", "Document/txt/ErrorCode.txt", R"(["-10100")", R"(["-10101")",
                      "error code -10100"},
        BrokenContent{"TransferToMissingDoor", "Document/txt/Transfer.txt", R"(["1", "0,0,10", "1"])",
                      R"(["1", "0,0,10", "7"])", "has no door 7"},
        BrokenContent{"StoreGoodOfUnknownItem", "Document/txt/StoreItem.txt", R"("2,100,1")", R"("2,199,1")",
                      "item 199 has no row"}),
    [](const ::testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

// The interface templates, broken the ways a designer's edit can break them.
INSTANTIATE_TEST_SUITE_P(
    ViewFaults, ContentCheckerFinds,
    ::testing::Values(
        BrokenContent{"ViewPathNamesNoObject", MessageBoxTemplate,
                      "\"closeButton\": \"Content/Panel/CloseButton\"",
                      "\"closeButton\": \"Content/Panel/Closer\"", "no object at \"Content/Panel/Closer\""},
        BrokenContent{"ViewPathNamesObjectWithoutTheComponent", MessageBoxTemplate,
                      "\"leftButton\": \"Content/Panel/LeftButton\"",
                      "\"leftButton\": \"Content/Panel/ContentText\"",
                      "lacks the component this field needs"},
        BrokenContent{"ViewLacksAFieldItNeeds", MessageBoxTemplate,
                      "\"rightButton\": \"Content/Panel/RightButton\",", "",
                      "cannot work without rightButton"},
        BrokenContent{"ViewTemplateNotJson", MessageBoxTemplate, "\"name\": \"MessageBoxUi\",",
                      "\"name\": \"MessageBoxUi\"", "not readable JSON"},
        BrokenContent{"ViewTemplateWithoutItsView", MessageBoxTemplate, "\"type\": \"MessageBoxView\"",
                      "\"type\": \"MessageBoxPanel\"", "no view component"},
        BrokenContent{"TouchTargetTooSmall", MessageBoxTemplate, "\"sizeDelta\": [112, 112]",
                      "\"sizeDelta\": [112, 64]",
                      "\"MessageBoxUi/Content/Panel/CloseButton\" takes presses on 112 × 64"},
        BrokenContent{"TextTooSmall", MessageBoxTemplate, "\"fontSize\": 40, \"color\": [1, 0.96",
                      "\"fontSize\": 20, \"color\": [1, 0.96",
                      "\"MessageBoxUi/Content/Panel/ContentText\" writes at 20"},
        BrokenContent{"TipTemplateUnknownType", "Package_p/Ui/MessageTipUi/prefab/MessageTipUi.json",
                      "\"type\": \"MessageTipItemView\"", "\"type\": \"MessageTipItem\"", "MessageTipItem"}),
    [](const ::testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

// One fault in a scene map. The map is changed as parsed JSON and not as text, because most of
// these faults depend on positions read from the map itself.
struct BrokenMap {
  const char* name;
  int scene;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // comes from the map they are given and change in place.
  void (*edit)(nlohmann::json& map);
  const char* expected;
};

class ContentCheckerFindsInMaps : public ::testing::TestWithParam<BrokenMap> {};

TEST_P(ContentCheckerFindsInMaps, TheFault) {
  const BrokenMap& broken = GetParam();
  ContentCopy copy;
  const fs::path path =
      copy.Resources() / "SceneConfig/txt" / ("Scene" + std::to_string(broken.scene) + ".json");
  // Shipped maps are valid JSON; if one were not, parse would throw and the test would fail before
  // the edit.
  nlohmann::json map = nlohmann::json::parse(ReadFile(path));
  broken.edit(map);
  // The dump loses the file's layout but not its values, which is enough here because the sources
  // are not passed for comparison.
  WriteFile(path, map.dump());
  const ContentReport report = ContentChecker::Run({copy.Resources(), {}});
  EXPECT_TRUE(report.HasError(broken.expected))
      << "expected an error with \"" << broken.expected << "\", got:\n"
      << Describe(report);
}

// Returns a reference into the map, so that an assignment through it changes the map. Doors are
// found by their id, which differs from their place in the list: door 1 stands at index 0.
nlohmann::json& DoorOf(nlohmann::json& map, int id) {
  for (auto& door : map["drooInfoList"]) {
    if (door["id"] == id)
      return door;
  }
  // A missing door stops the test, which otherwise would edit nothing and blame the checker.
  throw std::runtime_error("no such door");
}

// A cell of the grid by position (cells are stored row by row from the bottom).
nlohmann::json& CellOf(nlohmann::json& map, int x, int y) {
  // In a map 20 cells wide, cell (3, 2) is entry 3 + 2 × 20 = 43. The position must lie inside the
  // map: an x beyond the width lands in the next row, and an index past the end makes the JSON
  // library lengthen the list with nulls.
  return map["cellInfoList"][static_cast<size_t>(x + y * map["width"].get<int>())];
}

// The edits reuse positions from the map, such as a door's own export point, so they still hit the
// right cell after a map is redrawn. They do depend on the ids and on the first list entries they
// name.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCheckerFindsInMaps,
    ::testing::Values(
        BrokenMap{"DoorToMissingScene", 1, [](nlohmann::json& m) { DoorOf(m, 2)["targetSceneId"] = 9; },
                  "target scene 9"},
        BrokenMap{"DoorToMissingDoor", 1, [](nlohmann::json& m) { DoorOf(m, 2)["targetDoorId"] = 5; },
                  "scene 2 has no door 5"},
        BrokenMap{"ExportInsideDoor", 1, [](nlohmann::json& m) { DoorOf(m, 1)["exportInfo"]["x"] = 1; },
                  "lies in door 1"},
        BrokenMap{"ExportOnObstacle", 1,
                  [](nlohmann::json& m) {
                    // Blocks the cell under the export point and leaves the point where it is, so
                    // the fault is the obstacle and not a point inside a door.
                    auto& e = DoorOf(m, 1)["exportInfo"];
                    CellOf(m, e["x"].get<int>(), e["y"].get<int>())["walkable"] = false;
                  },
                  "export point"},
        BrokenMap{"BornAreaOnObstacle", 0,
                  [](nlohmann::json& m) {
                    // Blocks the cell at the area's own x and y only; one unwalkable cell of the
                    // area is enough for the error.
                    CellOf(m, m["bornAreaInfo"]["x"].get<int>(),
                           m["bornAreaInfo"]["y"].get<int>())["walkable"] = false;
                  },
                  "born area's cell"},
        BrokenMap{
            "UnknownMonster", 1,
            [](nlohmann::json& m) { m["monsterPointInfoList"][0]["monsterDensityInfoList"][0]["id"] = 1099; },
            "monster 1099 has no row"},
        BrokenMap{"UnknownGuard", 0, [](nlohmann::json& m) { m["guardInfoList"][0]["id"] = 77; },
                  "Guard 77 has no row"},
        BrokenMap{"WalledInCharacter", 0,
                  [](nlohmann::json& m) {
                    const int x = m["npcInfoList"][0]["x"], y = m["npcInfoList"][0]["y"];
                    // Counts through the 3 × 3 block around the character: d % 3 - 1 is the step
                    // in x and d / 3 - 1 the step in y. So d = 5 is the cell to the right, (1, 0),
                    // and d = 4 is the character's own cell, which stays as it was.
                    for (int d = 0; d < 9; ++d) {
                      if (d != 4)
                        CellOf(m, x + d % 3 - 1, y + d / 3 - 1)["walkable"] = false;
                    }
                  },
                  "cannot walk up to it"},
        BrokenMap{"MapToolFindsCutOffMonsterPoint", 1,
                  [](nlohmann::json& m) {
                    // Wall in the first monster point's area with a ring of obstacles.
                    auto& p = m["monsterPointInfoList"][0];
                    // The ring runs one cell outside the area. For x = 5 and width = 4 the area
                    // covers columns 5 to 8, x0 is 4 and x1 is 4 + 4 + 1 = 9. The cells inside
                    // stay walkable; they are merely cut off, which is what the rule looks for.
                    const int x0 = p["x"].get<int>() - 1, y0 = p["y"].get<int>() - 1;
                    const int x1 = x0 + p["width"].get<int>() + 1, y1 = y0 + p["height"].get<int>() + 1;
                    // Bottom and top rows, corners included.
                    for (int x = x0; x <= x1; ++x)
                      CellOf(m, x, y0)["walkable"] = CellOf(m, x, y1)["walkable"] = false;
                    // Left and right columns. They meet the rows at the corners, so the ring has
                    // no gap.
                    for (int y = y0; y <= y1; ++y)
                      CellOf(m, x0, y)["walkable"] = CellOf(m, x1, y)["walkable"] = false;
                  },
                  "walkable cells the hero cannot reach"},
        BrokenMap{"ShortCellList", 2,
                  [](nlohmann::json& m) { m["cellInfoList"].erase(m["cellInfoList"].size() - 1); },
                  "width × height"},
        // Values the game refuses are reported as the game's reader says, before any rule walks them.
        BrokenMap{"HugeGuardFootprint", 1,
                  [](nlohmann::json& m) {
                    // With x at 0, x + width is still the largest int and does not overflow, so
                    // the report has to come from the limit on the width itself. The number in
                    // "/guardInfoList/0/width" is the index in the list, not the guard's id.
                    m["guardInfoList"][0]["x"] = 0;
                    m["guardInfoList"][0]["width"] = 2147483647;
                  },
                  "/guardInfoList/0/width: 2147483647 is outside 0 … 16"},
        BrokenMap{"ExportPointAtTheLimit", 1,
                  [](nlohmann::json& m) { DoorOf(m, 1)["exportInfo"]["x"] = 2147483647; },
                  "/drooInfoList/0/exportInfo/x: 2147483647 is outside"}),
    [](const ::testing::TestParamInfo<BrokenMap>& info) { return std::string(info.param.name); });

// Passing the map sources turns on the comparison between a converted map and the files it came
// from. Here the sources are edited and the converted maps stay as shipped.
TEST(MapSourceRules, ShippedMapsMatchTheirSources) {
  struct Case {
    const char* file; // under MapSources/
    const char* from;
    const char* to;
    const char* expected;
  };
  for (const Case& broken : {
           // A source edited without converting it again.
           Case{"Scene1.points.json", "\"refreshTime\": 20", "\"refreshTime\": 21",
                "SceneConfig/txt/Scene1.json: error: differs from its source MapSources/Scene1.txt"},
           // A source that does not convert at all.
           Case{"Scene2.txt", "#.", "#?", "MapSources/Scene2.txt"},
       }) {
    // Made anew in each round. Both rounds use the same folder name, so the first copy must be
    // destroyed before the second is built, which the end of the loop body does.
    ContentCopy copy;
    const std::string text = ReadFile(copy.MapSources() / broken.file);
    // Also guards the replace below, which would throw if the text were not found.
    ASSERT_NE(text.find(broken.from), std::string::npos) << broken.from;
    WriteFile(copy.MapSources() / broken.file,
              std::string(text).replace(text.find(broken.from), std::string(broken.from).size(), broken.to));
    const ContentReport report = ContentChecker::Run({copy.Resources(), {}, copy.MapSources()});
    std::string all;
    for (const auto& finding : report.Findings())
      all += ContentReport::Format(finding) + "\n";
    // Searches the formatted lines because the first case expects the file, the word "error" and
    // the message together, as Format writes them.
    EXPECT_NE(all.find(broken.expected), std::string::npos) << all;
  }
}

// The states a model must have follow from its number: the sample numbers here give the hero
// skills but no hit state, monsters hits and deaths but no Skill4, and guards attacks but no moves
// or deaths. A character that only stands needs Idle0 to Idle7, so facing 8, which the generator
// also writes, is not required.
TEST(ArtRules, StatesFollowTheActorKind) {
  const auto hero = ContentCheck::ArtRules::StatesFor(50000);
  const auto monster = ContentCheck::ArtRules::StatesFor(51003);
  const auto guard = ContentCheck::ArtRules::StatesFor(53001);
  const auto npc = ContentCheck::ArtRules::StatesFor(54001);
  EXPECT_TRUE(hero.count("Skill7") && hero.count("Move0") && !hero.count("Hit0"));
  EXPECT_TRUE(monster.count("Hit4") && monster.count("Die6") && !monster.count("Skill4"));
  EXPECT_TRUE(guard.count("Attack2") && !guard.count("Move2") && !guard.count("Die2"));
  EXPECT_EQ(npc.size(), 8u);
  EXPECT_FALSE(npc.count("Idle8"));
}

TEST(ArtRules, ModelThatNeverRaisesItsBlowIsReported) {
  ContentCopy copy;
  const fs::path generated = copy.Root() / "generated";
  // A model prefab whose animator has the given states; "Attack" states play a clip that raises
  // "AttackEnd" and, when withBlow, the blow "Attack".
  using nlohmann::json;
  // Builds the smallest prefab with an animator and a controller that carries the model's id. Both
  // sit on the child "Body", so the checker has to look below the root to find them.
  auto model = [](int id, bool withBlow, std::initializer_list<const char*> states) {
    // Objects and arrays are spelled out because the JSON library otherwise decides by shape: a
    // brace list made of pairs that begin with a string becomes an object.
    json attack = json::object();
    attack["name"] = "Attack_Right";
    attack["atlas"] = "Atlas/Fixture";
    attack["frames"] = json::array({"a0", "a1"});
    attack["events"] = json::array();
    if (withBlow)
      attack["events"].push_back(json::object({{"frame", 1}, {"channel", "frame"}, {"parameter", "Attack"}}));
    // The clip has frames 0 and 1, so frame 2 marks the moment after the last one, where the end
    // event belongs.
    attack["events"].push_back(json::object({{"frame", 2}, {"channel", "end"}, {"parameter", "AttackEnd"}}));
    json idle = json::object({{"name", "Idle"}, {"atlas", "Atlas/Fixture"}, {"frames", json::array({"i0"})}});
    json fields = json::object({{"clips", json::array({attack, idle})}, {"states", json::array()}});
    for (const char* state : states) {
      // Eight facings, 0 to 7, are what the rules ask for; "Attack" thus gives Attack0 to Attack7,
      // all on the one attack clip.
      for (int facing = 0; facing < 8; ++facing) {
        const bool isAttack = std::string(state) == "Attack";
        fields["states"].push_back(json::object({{"name", std::string(state) + std::to_string(facing)},
                                                 {"clip", isAttack ? "Attack_Right" : "Idle"}}));
      }
    }
    json animator = json::object({{"type", "Animator"}, {"fields", fields}});
    json controller = json::object({{"type", "ModelController"}, {"fields", json::object({{"id", id}})}});
    json body = json::object({{"name", "Body"}, {"components", json::array({animator, controller})}});
    return json::object({{"name", "model"}, {"children", json::array({body})}});
  };
  // Lists the three frame names the clips use, so that missing frames add no errors about these
  // models.
  WriteFile(
      generated / "Atlas/Fixture.json",
      json::object({{"frames", json::array({json::object({{"name", "a0"}}), json::object({{"name", "a1"}}),
                                            json::object({{"name", "i0"}})})}})
          .dump());
  WriteFile(generated / "Atlas/Fixture.png", PngSignature);
  // Three models, one point each: 54001 needs nothing beyond Idle and must pass, 53001 has its
  // attack states but their clip lacks the blow, and 53002 has no attack states at all.
  WriteFile(generated / "Prefab/Model/54001.json", model(54001, true, {"Idle"}).dump());
  WriteFile(generated / "Prefab/Model/53001.json", model(53001, false, {"Idle", "Attack"}).dump());
  WriteFile(generated / "Prefab/Model/53002.json", model(53002, true, {"Idle"}).dump());
  const ContentReport report = ContentChecker::Run({copy.Resources(), generated});
  EXPECT_FALSE(report.HasError("54001.json")) << Describe(report);
  EXPECT_TRUE(report.HasError("state \"Attack3\" (clip \"Attack_Right\") never raises \"Attack\""))
      << Describe(report);
  EXPECT_TRUE(report.HasError("53002.json")) << Describe(report);
  EXPECT_TRUE(report.HasError("lacks the state \"Attack0\"")) << Describe(report);
  // Only three models were written, so the others in the shipped Model table, 50000 among them,
  // are reported as missing.
  EXPECT_TRUE(report.HasError("\"Prefab/Model/50000.json\" is missing")) << Describe(report);
}

// One bullet prefab carries four broken references: a frame, a clip, an id and an atlas. The good
// frame B0 beside them shows that the rules report the broken ones and not whatever they meet.
TEST(ArtRules, PrefabFramesClipsAndIdsResolve) {
  using nlohmann::json;
  ContentCopy copy;
  const fs::path generated = copy.Root() / "generated";
  WriteFile(generated / "Atlas/Test.json",
            json::object({{"frames", json::array({json::object({{"name", "B0"}})})}}).dump());
  WriteFile(generated / "Atlas/Test.png", PngSignature);
  json renderer =
      json::object({{"type", "SpriteRenderer"}, {"fields", {{"atlas", "Atlas/Test"}, {"sprite", "B0"}}}});
  // The clip names no atlas of its own, so its frames are looked up in the renderer's atlas,
  // Atlas/Test, which has B0 but not B9.
  json clip = json::object({{"name", "Fly"}, {"frames", json::array({"B0", "B9"})}});
  json animator = json::object(
      {{"type", "Animator"},
       {"fields",
        json::object({{"clips", json::array({clip})},
                      {"states", json::array({json::object({{"name", "Play"}, {"clip", "Fly"}}),
                                              json::object({{"name", "Burst"}, {"clip", "Pop"}})})}})}});
  // The file is named 200 but the controller says 201, so the checker finds no controller with the
  // id the file name promises.
  json controller = json::object({{"type", "BulletController"}, {"fields", {{"id", 201}}}});
  json particles = json::object(
      {{"type", "ParticleSystem"}, {"fields", {{"atlas", "Atlas/Gone"}, {"sprites", {"Soft"}}}}});
  // The particles hang on the child "Trail", which shows that children are checked as well as the
  // root.
  WriteFile(generated / "Prefab/Bullet/200.json",
            json::object({{"name", "200"},
                          {"components", json::array({renderer, animator, controller})},
                          {"children", json::array({json::object(
                                           {{"name", "Trail"}, {"components", json::array({particles})}})})}})
                .dump());
  const ContentReport report = ContentChecker::Run({copy.Resources(), generated});
  EXPECT_TRUE(report.HasError("the atlas \"Atlas/Test\" has no frame \"B9\"")) << Describe(report);
  EXPECT_FALSE(report.HasError("no frame \"B0\"")) << Describe(report);
  EXPECT_TRUE(report.HasError("plays the clip \"Pop\", which the animator lacks")) << Describe(report);
  EXPECT_TRUE(report.HasError("no BulletController with the id 200")) << Describe(report);
  EXPECT_TRUE(report.HasError("the atlas \"Atlas/Gone\" it draws from is missing")) << Describe(report);
}

// Generated files are judged by their content, not by their extension: one good and one bad sound,
// one good and one bad image, and an atlas description that breaks off in the middle.
TEST(ArtRules, GeneratedFilesAreWhatTheirNamesSay) {
  ContentCopy copy;
  const fs::path generated = copy.Root() / "generated";
  // The length is given because the text contains zero bytes; without it the string would end
  // after five characters. The header alone passes here, as this rule does not ask for sound data.
  WriteFile(generated / "Sound/wav_s/Close.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  WriteFile(generated / "Sound/wav_s/Button.wav", "not a sound");
  WriteFile(generated / "Atlas/png_s/Icon.png", PngSignature);
  WriteFile(generated / "Atlas/png_s/Ui.png", "GIF89a");
  WriteFile(generated / "Atlas/spriteatlas/Icon.json", "{\"frames\": [");
  const ContentReport report = ContentChecker::Run({copy.Resources(), generated});
  EXPECT_FALSE(report.HasError("\"Sound/wav_s/Close.wav\"")) << Describe(report);
  EXPECT_TRUE(report.HasError("the generated \"Sound/wav_s/Button.wav\" is not a readable wav file"))
      << Describe(report);
  EXPECT_FALSE(report.HasError("\"Atlas/png_s/Icon.png\"")) << Describe(report);
  EXPECT_TRUE(report.HasError("Atlas/png_s/Ui.png")) << Describe(report);
  EXPECT_TRUE(report.HasError("the generated \"Atlas/spriteatlas/Icon.json\" is not a readable json file"))
      << Describe(report);
}

// Removes one template and gives the generated skin a gap, then checks that both are reported
// while a frame that exists and a screen not yet built are left alone.
TEST(ViewTemplateRules, TemplatesOfBuiltScreensMustShipAndTheirSpritesExist) {
  using nlohmann::json;
  ContentCopy copy;
  fs::remove(copy.Resources() / "GameUi/LoadingUi/prefab/LoadingUi.json");
  // A skin of the generated art without the close button's frame.
  const fs::path generated = copy.Root() / "generated";
  // ButtonClose is left out on purpose; the shipped templates still ask for it.
  json frames = json::array();
  for (const char* name : {"Panel", "ButtonRed", "ButtonGreen", "TipBack"}) {
    frames.push_back(json::object({{"name", name}}));
  }
  WriteFile(generated / "Atlas/spriteatlas/Ui.json",
            json::object({{"image", "Atlas/png_s/Ui"}, {"frames", frames}}).dump());
  WriteFile(generated / "Atlas/png_s/Ui.png", PngSignature);
  const ContentReport report = ContentChecker::Run({copy.Resources(), generated});
  EXPECT_TRUE(report.HasError("LoadingUi has no template")) << Describe(report);
  EXPECT_TRUE(report.HasError("the atlas \"Atlas/spriteatlas/Ui\" has no frame \"ButtonClose\""))
      << Describe(report);
  EXPECT_FALSE(report.HasError("no frame \"TipBack\"")) << Describe(report);
  // A view whose screen is not built yet may lack its template.
  EXPECT_FALSE(report.HasError("RankingUi")) << Describe(report);
}

TEST(ViewTemplateRules, ATemplateBeyondThePrefabLimitOrNotAFileIsRefusedUnread) {
  ContentCopy copy;
  // As many blanks as the limit allows are added to a template that is not empty, so the file is
  // over the limit whatever the template's own size is.
  const fs::path messageBox = copy.Resources() / MessageBoxTemplate;
  // Valid JSON all the same: the trailing blanks only make it too large to be read.
  WriteFile(messageBox, ReadFile(messageBox) + std::string(Engine::Prefab::MaxBytes, ' '));
  const fs::path tip = copy.Resources() / "Package_p/Ui/MessageTipUi/prefab/MessageTipUi.json";
  fs::remove(tip);
  // A folder takes the place and the name of the template, so the path exists but cannot be read
  // as a file.
  fs::create_directories(tip);
  const ContentReport report = ContentChecker::Run({copy.Resources(), {}});
  EXPECT_TRUE(report.HasError("larger than a prefab may be")) << Describe(report);
  EXPECT_TRUE(report.HasError("not a regular file")) << Describe(report);
}

// Places whole and damaged files together in one copy and runs the checker once. The whole ones
// guard against rules that are too strict, the damaged ones against rules that miss a fault.
TEST(MediaRules, DamagedImagesSoundsAndAtlasFramesAreReported) {
  const std::string png = ReadFile(ShippedResources / "GameUi/dependency/RawImage/png/Share.png");
  // An unreadable file would come back empty. The cuts below need some length too: size() - 12 on
  // an empty string would wrap around and cut nothing.
  ASSERT_GT(png.size(), 64U);
  // A tiny whole WAV: 16-bit mono, four samples.
  std::string wav =
      std::string("RIFF") + std::string("\x2c\x00\x00\x00", 4) + "WAVEfmt " +
      std::string("\x10\x00\x00\x00\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 20) +
      "data" + std::string("\x08\x00\x00\x00", 4) + std::string(8, '\0');
  struct Case {
    const char* name;
    const char* file; // under Resources/
    // A std::string and not a C string, because the images and sounds contain zero bytes.
    std::string content;
    const char* expected; // empty: no error for this file
  };
  // The whole sound is 52 bytes and its data part announces 8. Cutting 4 leaves 48 bytes, so only
  // half of the announced data is there.
  std::string cutWav = wav.substr(0, wav.size() - 4);
  // The other cuts follow the formats: a PNG's end chunk is its last 12 bytes, and the first 36
  // bytes of this sound stop just before "data". In the atlas, frames count from 0, so "frame 1"
  // is the second one, whose width of 100000 reaches far beyond the image.
  const Case cases[] = {
      {"a whole image", "Media/Whole.png", png, ""},
      {"an image cut off", "Media/Cut.png", png.substr(0, png.size() / 2), "runs past the end of the file"},
      {"an image without its end", "Media/NoEnd.png", png.substr(0, png.size() - 12), "no end chunk"},
      {"not an image", "Media/Text.png", "hello", "not a PNG image"},
      {"a whole sound", "Media/Whole.wav", wav, ""},
      {"a sound cut off", "Media/Cut.wav", cutWav, "runs past the end of the file"},
      {"a sound without data", "Media/NoData.wav", wav.substr(0, 36), "has no sound data"},
      {"not a sound", "Media/Text.wav", "RIFX", "not a WAV sound"},
      {"an atlas image", "Atlas/Fixture.png", png, ""},
      {"an atlas frame outside its image", "Atlas/Fixture.json",
       R"({"image": "Fixture.png", "frames": [{"name": "in", "x": 0, "y": 0, "w": 1, "h": 1},
          {"name": "out", "x": 0, "y": 0, "w": 100000, "h": 1}]})",
       "frame 1 (0, 0, 100000 × 1) is not inside"},
  };
  ContentCopy copy;
  for (const Case& c : cases) {
    std::filesystem::create_directories((copy.Resources() / c.file).parent_path());
    WriteFile(copy.Resources() / c.file, c.content);
  }
  const ContentReport report = ContentChecker::Run({copy.Resources(), {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.expected).empty()) {
      EXPECT_FALSE(report.HasError(c.file)) << Describe(report);
    } else {
      // Two cases expect the same words, "runs past the end of the file", so the text alone does
      // not show which file was caught. The next check therefore asks for an error that names this
      // case's file.
      EXPECT_TRUE(report.HasError(c.expected)) << Describe(report);
      EXPECT_TRUE(report.HasError(c.file)) << Describe(report);
    }
  }
}
