/*
 * Feeds small hand-written rows to the document tables and checks the typed entries, the errors
 * and the static helpers that come out. Most tests use a local table. Tests of static getters must
 * load the shared instance instead, because that is where the getters look, and they clear it
 * afterwards so that no rows reach another test. Rows are bracketed lists of quoted cells, one row
 * to a line, so line breaks inside the raw strings are part of the data.
 */
#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/BuffTable.h"
#include "game/Hotfix/GameDocument/Table/ErrorCodeTable.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameDocument/Table/MinionTable.h"
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GameDocument/Table/UpgradeTable.h"
#include "game/Package/DataTable/DataTableException.h"

#include <gtest/gtest.h>

namespace {

using Engine::Log;
using Engine::LogLevel;

// Hands the exception back by value so that the caller can compare its column, line and text. If
// the load succeeds, a failure is recorded and a blank exception is returned, which lets the
// remaining cases still run.
template <class Table>
DataTableException LoadError(Table& table, std::string_view name, std::string_view content) {
  try {
    table.Load(name, content);
  } catch (const DataTableException& error) {
    return error;
  }
  ADD_FAILURE() << name << " loaded without error";
  return DataTableException("");
}

TEST(TableSchemaTest, MinionReadsItsByteAndFloatColumns) {
  MinionTable table;
  table.Load("Minion",
             R"(["2003","骷髅","51020","3","0.5","1.2","1","6","8","5","2","1","10,100","-1","2000,3000"])");
  // The key is the number 2003, although the row writes it as quoted text like every other cell.
  auto minion = table.GetEntry(2003);
  ASSERT_NE(minion, nullptr);
  EXPECT_EQ(minion->perceptionLevel, 3);
  EXPECT_FLOAT_EQ(minion->moveInterval, 0.5f);
  EXPECT_EQ(minion->tranferDistance, 5);
  EXPECT_EQ(minion->creatureType, 2);
  EXPECT_EQ(minion->elementType, 1);
  EXPECT_EQ(minion->skillArray, (std::vector<int32_t>{2000, 3000}));
}

TEST(TableSchemaTest, BadCellsStopTheLoadWithTheirColumn) {
  struct Case {
    std::string_view what;
    // A function and not a finished exception, so that each table is created, loaded and dropped
    // inside its own case.
    std::function<DataTableException()> load;
    int column;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Buff LifeTime is read as an int",
       [] {
         BuffTable table;
         return LoadError(
             table, "Buff",
             R"(["300","中毒","1","1","0","1","10","2","{}","2.5","1","405","404","Hit","Buff300",""])");
       },
       9, "expected a 32-bit integer, found \"2.5\""},
      {"Monster PerceptionLevel is a byte",
       [] {
         MonsterTable table;
         return LoadError(
             table, "Monster",
             R"(["1","a","1","1","300","1","1","1","1","1","1","0","","-1","","","1","","","",""])");
       },
       4, "expected a whole number from 0 to 255, found \"300\""},
      {"Item Visibility is a flag",
       [] {
         ItemTable table;
         return LoadError(table, "Item", R"(["0","金币","0","yes","1","-1","0","","",""])");
       },
       3, "expected True or False, found \"yes\""},
      {"Skill rows need every column",
       [] {
         SkillTable table;
         return LoadError(table, "Skill", R"(["2000","火球","0"])");
       },
       3, "expected at least 4 columns, the row has 3"},
      {"a cost whose pieces are not numbers",
       [] {
         // The fault lies in the middle piece of a compound cell. The column is still that of the
         // whole cell, 2, while the message quotes just the piece "gold".
         UpgradeTable table;
         return LoadError(table, "Upgrade", R"(["1","10,20","0,gold,100"])");
       },
       2, "expected a 32-bit integer, found \"gold\""},
  };
  for (const Case& c : cases) {
    const DataTableException error = c.load();
    EXPECT_EQ(error.GetColumn(), c.column) << c.what;
    EXPECT_EQ(error.GetLine(), 1) << c.what;
    EXPECT_EQ(error.GetExpected(), c.expected) << c.what;
  }
}

// An empty compound cell must read as no value, which callers can tell apart from a list without
// elements. Filled cells split on "|" into items and on "," into fields, so "0,2,16|0,0,4" becomes
// two items of three numbers.
TEST(TableSchemaTest, EmptyCompoundCellsAreNull) {
  MonsterTable table;
  table.Load(
      "Monster",
      R"(["1001","绿史莱姆","51001","1","0","1","1.6","1","6","10","3","0","10,80|50,4.8","-1","0,2,16|0,0,4","","1","","A","H","D"])");
  auto monster = table.GetEntry(1001);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->randomAward, std::nullopt);
  EXPECT_EQ(monster->skillArray, std::nullopt);
  EXPECT_EQ(monster->fixedAward, (std::vector<TypeItemData>{{0, 2, 16}, {0, 0, 4}}));
  // This cell has the same pair syntax but is kept as raw text; the table does not split it.
  EXPECT_EQ(monster->property, "10,80|50,4.8");
  EXPECT_EQ(monster->dieSoundId, "D");

  StoreItemTable store;
  store.Load("StoreItem", R"(["1","0,100,1","1,10","0.8","1","3"]
["2","","","1","0","0"])");
  EXPECT_EQ(store.GetEntry(1)->price, (DataPair<int32_t, int32_t>{1, 10}));
  // The pieces of this cell stay strings, while the neighbouring price "1,10" becomes a pair of
  // integers.
  EXPECT_EQ(store.GetEntry(1)->content, (std::vector<std::string>{"0", "100", "1"}));
  EXPECT_EQ(store.GetEntry(2)->price, std::nullopt);
  EXPECT_EQ(store.GetEntry(2)->content, std::nullopt);

  TransferTable transfer;
  transfer.Load("Transfer", R"(["2","0,0,50","1"]
["3","0,0","1"])");
  EXPECT_EQ(transfer.GetEntry(2)->price, (TypeItemData{0, 0, 50}));
  // An item needs three numbers. "0,0" has two, so the price is absent and the load still succeeds
  // without an exception.
  EXPECT_EQ(transfer.GetEntry(3)->price, std::nullopt);
}

// Levelled ids pack a base and a level into one integer. Buff takes the bare number and scales it,
// 3 * 100 + 2 = 302, whereas Skill and Minion take a base that is already scaled, 2000 + 3 = 2003.
// Going back, integer division drops the level: 302 / 100 * 100 = 300. For -302 the same division
// gives -300, where rounding down would give -400.
TEST(TableSchemaTest, LevelledIdArithmetic) {
  struct Case {
    std::string_view what;
    int32_t actual;
    int32_t expected;
  };
  const Case cases[] = {
      {"Buff GetEntryId", BuffTable::GetEntryId(3, 2), 302},
      {"Buff GetBuffId", BuffTable::GetBuffId(302), 300},
      {"Buff GetBuffLevel", BuffTable::GetBuffLevel(302), 2},
      {"Buff GetBuffId of a negative id truncates toward zero", BuffTable::GetBuffId(-302), -300},
      {"Skill GetEntryId", SkillTable::GetEntryId(2000, 3), 2003},
      {"Skill GetSkillId", SkillTable::GetSkillId(2999), 2000},
      {"Skill GetSkillLevel", SkillTable::GetSkillLevel(2999), 999},
      {"Minion GetMinionEntryId", MinionTable::GetMinionEntryId(1000, 4), 1004},
      {"Minion GetMinionId", MinionTable::GetMinionId(1004), 1000},
      {"Minion GetMinionLevel", MinionTable::GetMinionLevel(1004), 4},
      {"ErrorCode GetItemErrorCodeId", ErrorCodeTable::GetItemErrorCodeId(5), -1000005},
      {"PropertyItem GetPropertyType", PropertyItemTable::GetPropertyType(51), 50},
      {"PropertyItem GetPropertyValueType", PropertyItemTable::GetPropertyValueType(51), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual, c.expected) << c.what;
  }
  // Id 21 counts as a base property and 11 does not. The second call asks by type and not by id.
  EXPECT_TRUE(PropertyItemTable::IsBasePropertyById(21));
  EXPECT_TRUE(PropertyItemTable::IsBasePropertyByType(PropertyItemTable::Magic));
  EXPECT_FALSE(PropertyItemTable::IsBasePropertyById(11));
}

// The static lookup adds the level to the skill id: 2000 and 1 find row 2001. Level 2 would need
// row 2002, which was not loaded, so the result is null.
TEST(TableSchemaTest, SkillTableEntryLooksUpIdPlusLevel) {
  SkillTable::instance().Load(
      "Skill",
      R"(["2001","火球","0","1","1","10","0","3","True","1","1","1","","0","0","{}","{}","","301","Cast","202","0","1","0","0,0,100|0,1,1","火球术","Icon"])");
  auto skill = SkillTable::GetSkillTableEntry(2000, 1);
  ASSERT_NE(skill, nullptr);
  EXPECT_TRUE(skill->avoidable);
  EXPECT_FLOAT_EQ(skill->cooldownTime, 3.0f);
  EXPECT_EQ(skill->nextLevelCost, (std::vector<TypeItemData>{{0, 0, 100}, {0, 1, 1}}));
  EXPECT_EQ(SkillTable::GetSkillTableEntry(2000, 2), nullptr);
  SkillTable::instance().Clear();
}

// The last digit of a property id selects the kind of value, and the rest names the row: 51
// belongs to row 50. Kind 1 is shown as a percentage, 0.25 as "25%", and kind 0 as a plain number
// unless the row's format type is 1, as for 110, where 0.125 becomes "12.5%". Kind 2 and ids
// without a row, such as 990, give an empty string.
TEST(TableSchemaTest, PropertyValuesAreShownByTheirKindAndFormat) {
  PropertyItemTable::instance().Load("PropertyItem", R"(["50","攻击","0","99999","0","0"]
["110","暴击","0","1","0","1"])");
  struct Case {
    int32_t propertyId;
    float value;
    std::string_view shown;
  };
  const Case cases[] = {
      {51, 0.25f, "25%"},     {50, 12.0f, "12"},  {50, 1.5f, "1.5"}, {52, 3.0f, ""},
      {110, 0.125f, "12.5%"}, {111, 0.5f, "50%"}, {990, 1.0f, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PropertyItemTable::GetPropertyValueString(c.propertyId, c.value), c.shown) << c.propertyId;
  }
  EXPECT_EQ(PropertyItemTable::GetPropertyNameValueString(51, 0.25f, "{0}+{1}"), "攻击+25%");
  EXPECT_EQ(PropertyItemTable::GetPropertyNameValueString(50, 12.0f, "{0}: {1}"), "攻击: 12");
  // Without a value text the whole result is empty, even though the name of 52 can be found
  // through row 50.
  EXPECT_EQ(PropertyItemTable::GetPropertyNameValueString(52, 12.0f, "{0}: {1}"), "");
  EXPECT_EQ(PropertyItemTable::GetPropertyName(52), "攻击");
  EXPECT_EQ(PropertyItemTable::GetPropertyName(60), "");
  EXPECT_EQ(PropertyItemTable::GetFormatType(111), 1);
  // An id without a row reports format type 0, the same answer as a row whose format type is 0.
  EXPECT_EQ(PropertyItemTable::GetFormatType(60), 0);
  {
    Log::Capture capture;
    // With two arguments "{5}" cannot be filled. The pattern then comes back unchanged and an
    // error is logged, so the caller still has something to show.
    EXPECT_EQ(PropertyItemTable::GetPropertyNameValueString(50, 12.0f, "{0} {5}"), "{0} {5}");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PropertyItemTable"));
  }
  PropertyItemTable::instance().Clear();
}

TEST(TableSchemaTest, SpecialParameterGetters) {
  auto& table = SpecialParameterTable::instance();
  // Starts from an empty table so that the next three checks see what a missing key gives: zero,
  // no list and an empty string.
  table.Clear();
  EXPECT_EQ(SpecialParameterTable::GetIntValue("PlayerMaxLevel"), 0);
  EXPECT_EQ(SpecialParameterTable::GetIntList("PlayerSkillList"), std::nullopt);
  EXPECT_EQ(SpecialParameterTable::GetStringValue("Nothing"), "");
  table.Load("SpecialParameter", R"(["PlayerMaxLevel","60"]
["ViewDistance","6.5"]
["Gold","9000000000"]
["PlayerSkillList","2000,3000"]
["Empty",""]
["Broken","2000,x"]
["NewPlayerItemList","0,0,100|0,100,5"]
["Pair","3,4"]
["Pairs","3,4|5,6"]
["FloatPairs","51,0.5"]
["Names","a,b"])");
  EXPECT_EQ(SpecialParameterTable::GetIntValue("PlayerMaxLevel"), 60);
  EXPECT_EQ(SpecialParameterTable::GetIntValue("Empty"), 0);
  EXPECT_FLOAT_EQ(SpecialParameterTable::GetFloatValue("ViewDistance"), 6.5f);
  // Nine thousand million does not fit in 32 bits, so this value would be lost if it passed
  // through an int.
  EXPECT_EQ(SpecialParameterTable::GetLongValue("Gold"), 9000000000LL);
  EXPECT_EQ(SpecialParameterTable::GetIntList("PlayerSkillList"), (std::vector<int32_t>{2000, 3000}));
  EXPECT_EQ(SpecialParameterTable::GetIntList("Empty"), std::nullopt);
  // The table stores plain text and the getter decides its type, so the same content was read as
  // integers above and is read as floats here.
  EXPECT_EQ(SpecialParameterTable::GetFloatList("PlayerSkillList"), (std::vector<float>{2000, 3000}));
  EXPECT_EQ(SpecialParameterTable::GetTypeItemDataList("NewPlayerItemList"),
            (std::vector<TypeItemData>{{0, 0, 100}, {0, 100, 5}}));
  EXPECT_EQ(SpecialParameterTable::GetTypeItemDataList("Missing"), std::nullopt);
  EXPECT_EQ(SpecialParameterTable::GetIntIntDataPairValue("Pair"), (DataPair<int32_t, int32_t>{3, 4}));
  // "3,4|5,6" is split at the bar first, giving two pairs and not four numbers.
  EXPECT_EQ(SpecialParameterTable::GetIntIntDataPairList("Pairs")->size(), 2u);
  EXPECT_EQ(SpecialParameterTable::GetIntFloatDataPairList("FloatPairs"),
            (std::vector<DataPair<int32_t, float>>{{51, 0.5f}}));
  EXPECT_EQ(SpecialParameterTable::GetStringArray("Names"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SpecialParameterTable::GetStringList("Missing"), std::nullopt);
  {
    // A content that is not what the getter reads is told, and reads as nothing.
    Log::Capture capture;
    EXPECT_EQ(SpecialParameterTable::GetIntValue("ViewDistance"), 0);
    // One bad piece discards the whole list: "2000,x" does not give a list holding 2000.
    EXPECT_EQ(SpecialParameterTable::GetIntList("Broken"), std::nullopt);
    // One error for "6.5" read as an integer and one for "2000,x", so each failed read is logged
    // once.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SpecialParameter \"Broken\""));
  }
  table.Clear();
}

// These tables are keyed by text, and a numeric lookup must reach the row whose key is that number
// written out. Item 5 gives -1000005, which finds the row "-1000005", and GetEntry(5) yields the
// same entry as GetEntry("5").
TEST(TableSchemaTest, TextKeyedTablesFindNumbersByTheirText) {
  ErrorCodeTable::instance().Load("ErrorCode", R"(["-1000005","缺少五号物品"]
["5","五"])");
  EXPECT_EQ(ErrorCodeTable::instance().GetEntry(ErrorCodeTable::GetItemErrorCodeId(5))->chineseText,
            "缺少五号物品");
  EXPECT_EQ(ErrorCodeTable::instance().GetEntry(5), ErrorCodeTable::instance().GetEntry("5"));
  ErrorCodeTable::instance().Clear();

  PackageLocalizationTable::instance().Load("PackageLocalization", R"(["Yes","是"])");
  EXPECT_EQ(PackageLocalizationTable::GetText("Yes"), "是");
  // An unknown key gives an empty string and not the key itself.
  EXPECT_EQ(PackageLocalizationTable::GetText("No"), "");
  PackageLocalizationTable::instance().Clear();
}

} // namespace
