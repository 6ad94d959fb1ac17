/*
 * Pins down the JSON form of a saved GameEntity: the exact text ToJson writes, and what FromJson
 * accepts, fills with defaults or refuses. Tests that expect a record go through the Read helper,
 * which checks the status and hands the entity over. Tests that expect none call FromJson
 * themselves and look at the status and, for damaged input, at the error text. Two literal texts
 * serve both as input and as expected output, so a change of member order, spelling or spacing
 * fails a plain string comparison.
 */
#include "game/Hotfix/GameData/GameEntityJson.h"

#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"

#include <gtest/gtest.h>

using Status = GameEntityJson::Status;

namespace {

// Compared as one whole string, so it has no spaces and spells out even the empty lists and zero
// values.
constexpr const char* UntouchedJson =
    R"({"gamePlayEntity":{"sceneId":0,"life":0,"magic":0},"playerEntity":{"level":0,"taskAwardLevel":0},)"
    R"("bagEntity":{"itemEntityList":[]},"skillEntity":{"skillItemEntityList":[]},)"
    R"("upgradeEntity":{"upgradeLevel":0},"storeEntity":{"storePageLimitEntityList":[]}})";

// The values of neighbouring members differ, such as life 350 beside magic 120, so swapped members
// show up when the text is read and written again.
constexpr const char* ExampleJson =
    R"({"gamePlayEntity":{"sceneId":0,"life":350,"magic":120},"playerEntity":{"level":7,"taskAwardLevel":3},)"
    R"("bagEntity":{"itemEntityList":[{"uniqueId":17,"type":0,"id":0,"count":2500}]},)"
    R"("skillEntity":{"skillItemEntityList":[{"id":3000,"level":2,"isUsing":true}]},)"
    R"("upgradeEntity":{"upgradeLevel":4},"storeEntity":{"storePageLimitEntityList":[{"storePageId":1,)"
    R"("storeItemLimitEntityList":[{"storePageId":1,"storeItemId":101,"boughtCount":1}]}]}})";

// A failed status is only an EXPECT, so the caller goes on with whatever entity the result holds.
// Callers therefore check a list's size with ASSERT, or use at(), before they rely on its
// elements.
GameEntity Read(std::string_view text) {
  GameEntityJson::ReadResult result = GameEntityJson::FromJson(text);
  EXPECT_EQ(result.status, Status::Ok) << result.error << "\n" << text;
  // A member of a local is not moved implicitly on return; without std::move this would ask for a
  // copy of the entity and its item list.
  return std::move(result.entity);
}

} // namespace

TEST(GameEntityJson, UntouchedRecordWritesEverySubRecordAndReadsBackEqual) {
  const GameEntity untouched;
  EXPECT_EQ(GameEntityJson::ToJson(untouched), UntouchedJson);
  const GameEntity back = Read(UntouchedJson);
  EXPECT_EQ(back, untouched);
  EXPECT_TRUE(back.bagEntity.itemEntityList.empty());
  EXPECT_TRUE(back.skillEntity.skillItemEntityList.empty());
  EXPECT_TRUE(back.storeEntity.storePageLimitEntityList.empty());
}

TEST(GameEntityJson, FullRecordWritesMembersInTheFixedOrder) {
  const GameEntity entity = Read(ExampleJson);
  EXPECT_EQ(entity.gamePlayEntity.life, 350);
  EXPECT_EQ(entity.playerEntity.level, 7);
  EXPECT_EQ(entity.playerEntity.taskAwardLevel, 3);
  ASSERT_EQ(entity.bagEntity.itemEntityList.size(), 1U);
  EXPECT_EQ(entity.bagEntity.itemEntityList[0]->count, 2500);
  // at() throws on a list that is too short, which fails the test instead of reading past the end.
  EXPECT_EQ(entity.storeEntity.storePageLimitEntityList.at(0).storeItemLimitEntityList.at(0).storeItemId,
            101);
  EXPECT_EQ(GameEntityJson::ToJson(entity), ExampleJson);
}

// Writing follows the item's real type and appends level and exp to the four common members.
// Reading builds a plain ItemEntity, so those two values last for one save and are gone from the
// next.
TEST(GameEntityJson, EquipmentSavesLevelAndExpAndLoadsAsAPlainItem) {
  GameEntity entity;
  // The id is far above 2^53, where a double can no longer hold every whole number. A reader or
  // writer that passed it through a double would lose the final 1.
  auto sword = std::make_unique<EquipmentItemEntity>(638000000000000001, 1, 5001, 1);
  sword->level = 3;
  sword->exp = 40;
  entity.bagEntity.itemEntityList.push_back(std::move(sword));
  const std::string json = GameEntityJson::ToJson(entity);
  EXPECT_NE(json.find(R"({"uniqueId":638000000000000001,"type":1,"id":5001,"count":1,"level":3,"exp":40})"),
            std::string::npos)
      << json;

  const GameEntity back = Read(json);
  ASSERT_EQ(back.bagEntity.itemEntityList.size(), 1U);
  const ItemEntity& item = *back.bagEntity.itemEntityList[0];
  EXPECT_EQ(dynamic_cast<const EquipmentItemEntity*>(&item), nullptr);
  EXPECT_TRUE(item.SameRecord(ItemEntity(638000000000000001, 1, 5001, 1)));
  // Only exp is searched for, because playerEntity writes a "level" of its own and that name would
  // be found in any case.
  EXPECT_EQ(GameEntityJson::ToJson(back).find("\"exp\""), std::string::npos);
}

TEST(GameEntityJson, ReadsByNameIgnoringUnknownAndDefaultingMissingMembers) {
  // One text mixes the cases: unknown members (future, title), a missing bagEntity, a null
  // gamePlayEntity, a store page without its inner list, and skill members in both orders.
  const GameEntity entity =
      Read(R"({"future":{"x":[1,2]},"storeEntity":{"storePageLimitEntityList":[{"storePageId":2}]},)"
           R"("playerEntity":{"level":5,"title":"勇者"},"gamePlayEntity":null,)"
           R"("skillEntity":{"skillItemEntityList":[{"level":1,"id":3000},{"id":3000,"level":2}]}})");
  EXPECT_EQ(entity.playerEntity.level, 5);
  EXPECT_EQ(entity.gamePlayEntity, GamePlayEntity{});
  EXPECT_TRUE(entity.bagEntity.itemEntityList.empty());
  ASSERT_EQ(entity.storeEntity.storePageLimitEntityList.size(), 1U);
  EXPECT_TRUE(entity.storeEntity.storePageLimitEntityList[0].storeItemLimitEntityList.empty());
  // Both elements of a repeated skill stay, in order, each in use by default.
  ASSERT_EQ(entity.skillEntity.skillItemEntityList.size(), 2U);
  EXPECT_EQ(entity.skillEntity.skillItemEntityList[0], (SkillItemEntity{3000, 1, true}));
  EXPECT_EQ(entity.skillEntity.skillItemEntityList[1], (SkillItemEntity{3000, 2, true}));
}

// -2.0e3 has a fraction and an exponent but its value is whole, so it reads as -2000. The 64-bit
// limits must be read as integers: as a double, 9223372036854775807 rounds up to
// 9223372036854775808, which no longer fits.
TEST(GameEntityJson, WholeNumbersInAnyNotationAndTheFullRangeOfEachMember) {
  const GameEntity entity = Read(
      R"({"playerEntity":{"level":2147483647},"upgradeEntity":{"upgradeLevel":-2.0e3},)"
      R"("bagEntity":{"itemEntityList":[{"uniqueId":9223372036854775807,"count":-9223372036854775808}]}})");
  EXPECT_EQ(entity.playerEntity.level, INT32_MAX);
  EXPECT_EQ(entity.upgradeEntity.upgradeLevel, -2000);
  EXPECT_EQ(entity.bagEntity.itemEntityList.at(0)->uniqueId, INT64_MAX);
  EXPECT_EQ(entity.bagEntity.itemEntityList.at(0)->count, INT64_MIN);
}

TEST(GameEntityJson, ATextWithAByteOrderMarkStillReads) {
  // Written without one, but a record from the web service may carry one.
  EXPECT_EQ(Read("\xEF\xBB\xBF{\"playerEntity\":{\"level\":3}}").playerEntity.level, 3);
}

// An empty, blank or null text has its own status, so a caller can tell "nothing saved" from a
// damaged record.
TEST(GameEntityJson, TextsWithoutARecord) {
  for (const char* text : {"", "  \r\n\t", "null", " null "}) {
    EXPECT_EQ(GameEntityJson::FromJson(text).status, Status::NoRecord) << '"' << text << '"';
  }
}

TEST(GameEntityJson, BadTextsAreRefusedWithWhereAndWhat) {
  struct Case {
    // Owns its text, since some cases are cut from the example or built from 100000 brackets when
    // the test runs.
    std::string text;
    const char* reason; // a part of the error text
  };
  const std::string example = ExampleJson;
  // The numbers sit just past a limit: 2147483648 is one above the 32-bit maximum, and
  // 18446744073709551615 fits an unsigned 64-bit value but not a signed one. 1e400 already
  // overflows in the parser, so its error has no member path. The bracket runs check that deep
  // nesting ends in an error and not in an exhausted stack, both unclosed and well formed.
  const Case cases[] = {
      {example.substr(0, example.size() / 2), "parse error"},
      {"\x93\x11\xfe\x02{", "parse error"},
      {R"({"playerEntity":{"level":1}} trailing)", "parse error"},
      {"{\"playerEntity\":{\"title\":\"\xc3\x28\"}}", "UTF-8"},
      {"[1,2,3]", "the record: expected an object, found a list"},
      {"42", "the record: expected an object"},
      {R"({"playerEntity":[]})", "playerEntity: expected an object, found a list"},
      {R"({"playerEntity":{"level":"7"}})", "playerEntity.level: expected a whole number"},
      {R"({"playerEntity":{"level":1.5}})", "playerEntity.level: expected a whole number"},
      {R"({"playerEntity":{"level":2147483648}})",
       "playerEntity.level: expected a whole number from -2147483648"},
      {R"({"playerEntity":{"level":1e400}})", "number overflow parsing '1e400'"},
      {R"({"bagEntity":{"itemEntityList":[{"count":18446744073709551615}]}})",
       "bagEntity.itemEntityList[0].count: expected a whole number"},
      {R"({"bagEntity":{"itemEntityList":[{"count":1e19}]}})", "bagEntity.itemEntityList[0].count"},
      {R"({"bagEntity":{"itemEntityList":{}}})",
       "bagEntity.itemEntityList: expected a list, found an object"},
      {R"({"bagEntity":{"itemEntityList":[{},7]}})", "bagEntity.itemEntityList[1]: expected an object"},
      {R"({"skillEntity":{"skillItemEntityList":[{"isUsing":1}]}})",
       "skillEntity.skillItemEntityList[0].isUsing: expected true or false"},
      {std::string(100000, '['), "parse error"},
      {R"({"playerEntity":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "playerEntity: expected an object, found a list"},
      {R"({"storeEntity":{"storePageLimitEntityList":[{"storeItemLimitEntityList":[{"boughtCount":true}]}]}})",
       "storeEntity.storePageLimitEntityList[0].storeItemLimitEntityList[0].boughtCount"},
  };
  for (const Case& c : cases) {
    const GameEntityJson::ReadResult result = GameEntityJson::FromJson(c.text);
    EXPECT_EQ(result.status, Status::Invalid) << c.text;
    // Only a part of the message is compared; for a wrong member that part includes its path, with
    // list positions counted from zero.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.text << "\n  gave: " << result.error;
  }
}
