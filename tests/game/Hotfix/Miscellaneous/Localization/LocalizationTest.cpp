/*
 * Checks which table answers a text lookup when the game texts and the package texts can both hold
 * an id, how error texts are found by number, and how the interface component passes its text to a
 * control. The tables are shared singletons, so the fixture fills the package table and empties
 * the other two before a test, then empties all three afterwards. A test that needs game or error
 * texts loads them itself, which lets the same id give different answers before and after that
 * load.
 */
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include "game/Hotfix/GameDocument/Table/ErrorCodeTable.h"
#include "game/Hotfix/GameDocument/Table/LocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"
#include "game/Hotfix/Miscellaneous/Localization/UiLocalization.h"

#include <gtest/gtest.h>

namespace {

// The package texts are loaded; the game texts only when a test loads them.
class LocalizationTest : public ::testing::Test {
protected:
  void SetUp() override {
    // "Yes" and "DefaultPlayerName" also appear in the game texts with other wording, so the
    // returned text shows which table answered.
    PackageLocalizationTable::instance().Load("PackageLocalization", R"(["Yes","是"]
["DefaultPlayerName","玩家"]
["Login_LoadingTable","正在加载表格"])");
    LocalizationTable::instance().Clear();
    ErrorCodeTable::instance().Clear();
  }
  void TearDown() override {
    PackageLocalizationTable::instance().Clear();
    LocalizationTable::instance().Clear();
    ErrorCodeTable::instance().Clear();
  }
  static void LoadGameTexts() {
    LocalizationTable::instance().Load("Localization", R"(["Yes","好的"]
["DefaultPlayerName","勇者"]
["SaveSucceed","保存成功"])");
  }
};

TEST_F(LocalizationTest, BeforeTheGameTablesOnlyPackageTextsAreFound) {
  EXPECT_EQ(Localization::GetText("DefaultPlayerName"), "玩家");
  EXPECT_EQ(Localization::GetText("SaveSucceed"), "");
  // With both tables empty the same lookup gives an empty string, so "玩家" above can only have come
  // from the package table.
  PackageLocalizationTable::instance().Clear();
  EXPECT_EQ(Localization::GetText("DefaultPlayerName"), "");
}

TEST_F(LocalizationTest, EachLookupPrefersItsOwnTable) {
  LoadGameTexts();
  struct Case {
    std::string_view id;
    std::string_view gameFirst;
    std::string_view packageFirst;
  };
  const Case cases[] = {
      {"Yes", "好的", "是"},                                  // in both tables
      {"SaveSucceed", "保存成功", "保存成功"},                // game table only
      {"Login_LoadingTable", "正在加载表格", "正在加载表格"}, // package table only
      {"Nowhere", "", ""},                                    // in neither
      {"", "", ""},
  };
  // For "Yes" GetText gives "好的" from the game table and GetPackageText gives "是"; an id held by
  // one table is found by both lookups.
  for (const Case& c : cases) {
    EXPECT_EQ(Localization::GetText(c.id), c.gameFirst) << c.id;
    EXPECT_EQ(Localization::GetPackageText(c.id), c.packageFirst) << c.id;
  }
  EXPECT_EQ(PackageLocalizationTable::GetText("SaveSucceed"), ""); // the package table alone
}

TEST_F(LocalizationTest, ErrorTextsAreFoundByTheCodesDecimalText) {
  ErrorCodeTable::instance().Load("ErrorCode", R"(["-1000000","缺少{0}"]
["-1000005","缺少五号物品"]
["-3","次数不足"])");
  // The text expected for item 5 sits under -1000005, so the item number is subtracted from
  // -1000000; the base row is loaded as a near miss.
  EXPECT_EQ(Localization::GetErrorText(ErrorCodeTable::GetItemErrorCodeId(5)), "缺少五号物品");
  EXPECT_EQ(Localization::GetErrorText(-3), "次数不足");
  // The sign is part of the key, so 3 does not match the row "-3".
  EXPECT_EQ(Localization::GetErrorText(3), "");
}

TEST_F(LocalizationTest, UiLocalizationFillsItsControlOnItsFirstFrame) {
  LoadGameTexts();
  std::string control = "template text";
  UiLocalization known;
  known.id = "SaveSucceed";
  known.targetText = [&control](const std::string& text) { control = text; };
  EXPECT_EQ(control, "template text");
  // The text is passed on by Start, not when id or targetText is assigned, so the template text is
  // still there just before this call.
  known.Start();
  EXPECT_EQ(control, "保存成功");

  std::string other = "template text";
  UiLocalization unknown;
  unknown.id = "Nowhere";
  unknown.targetText = [&other](const std::string& text) { other = text; };
  unknown.Start();
  EXPECT_EQ(other, ""); // an id in neither table leaves an empty control

  std::string untouched = "template text";
  UiLocalization noId;
  noId.targetText = [&untouched](const std::string& text) { untouched = text; };
  // An empty id keeps the template text, unlike an unknown id, which blanks the control.
  noId.Start();
  EXPECT_EQ(untouched, "template text");

  UiLocalization noControl;
  noControl.id = "Yes";
  noControl.Start(); // nothing to fill, nothing happens
}

} // namespace
