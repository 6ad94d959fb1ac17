/*
 * Checks the skill module's rules on a five-row skill table: opening by player level, paying for a
 * level, the in-use switch, saving and selection. SetUp loads the tables and registers a recording
 * hero before a case first reaches the module. The cases then change item counts through
 * DataMediator, call the module, and read back its item data, the recorded tips and the skills the
 * hero was given.
 */
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"

#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Skill 3000 opens at level 1 and costs 80 gold, then 100 gold and one skill page (202),
// then it is at the top (level 2 has no cost). Skill 4000 opens at level 10.
class SkillModuleTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    const std::string header =
        R"(["", "Name", "Type", "UseType", "ElementType", "MagicCost", "LifeTime", "CooldownTime", "Avoidable",)"
        R"( "CritMode", "Directivity", "BulletId", "Property", "ClassType", "TargetInfoType", "TargetInfo",)"
        R"( "Content", "Trigger", "CastEffectId", "CastSoundId", "BurstEffectId", "BurstEffectStyle",)"
        R"( "OpenLevel", "BaseSkill", "NextLevelCost", "Description", "IconPathFileName"])";
    // Builds one table row in which only the id, use type, open level and cost vary. The values
    // are matched to the header by position, so both must keep the same 27 columns in the same
    // order.
    auto row = [](int id, int useType, int openLevel, const std::string& cost) {
      return "[\"" + std::to_string(id) + "\", \"Skill\", \"0\", \"" + std::to_string(useType) +
             "\", \"0\", \"10\", \"0\", \"1\", \"True\", \"0\", \"0\", \"0\", \"\", \"0\", \"0\", \"\", "
             "\"\", \"\", "
             "\"\", \"\", \"\", \"0\", \"" +
             std::to_string(openLevel) + "\", \"0\", \"" + cost + "\", \"\", \"\"]";
    };
    // A skill's levels are rows with consecutive ids: 3000 at level 1 uses row 3001. In a cost,
    // entries are separated by "|" and end in item id and count, so "0,202,1|0,0,100" asks for one
    // of item 202 and 100 of item 0. An empty cost marks the top level.
    LoadTable(SkillTable::instance(), "Skill",
              {header, row(3000, 4, 1, "0,0,80"), row(3001, 4, 1, "0,202,1|0,0,100"), row(3002, 4, 1, ""),
               row(4000, 7, 10, "0,0,80"), row(4001, 7, 10, "")});
    // The list is deliberately not in id order, so the order check can tell list order from id
    // order.
    LoadTable(SpecialParameterTable::instance(), "SpecialParameter",
              {R"(["", "Content"])", R"(["PlayerSkillList", "4000,3000"])"});
    GamePlayBridge::SetHero(&hero);
  }

  SkillModule& Skills() { return Module<SkillModule>(); }
  // Dereferences the lookup, so the id must be one the module holds.
  SkillItemData& Item(int32_t id) { return *Skills().skillModuleData.GetSkillItemDataById(id); }

  RecordingHero hero;
};

TEST_F(SkillModuleTest, TheSkillListComesFromTheSpecialParameterInItsOrder) {
  const auto& items = Skills().skillModuleData.skillItemDataList;
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0]->id, 4000);
  EXPECT_EQ(items[1]->id, 3000);
  EXPECT_EQ(items[1]->level, 0);
  EXPECT_TRUE(items[1]->isUsing);
  ASSERT_NE(items[1]->skillTableEntry, nullptr);
  // At level 0 the next entry is already the row of level 1, which is 3000 + 1.
  EXPECT_EQ(items[1]->nextSkillTableEntry->id, 3001);
  EXPECT_TRUE(Skills().skillModuleData.IsSkillOpened(3000));
  EXPECT_FALSE(Skills().skillModuleData.IsSkillOpened(4000)) << "player level 1, open level 10";
  EXPECT_EQ(Skills().skillModuleData.GetSkillUseType(4000), 7);
  // An unknown id gives use type 0 and no failure.
  EXPECT_EQ(Skills().skillModuleData.GetSkillUseType(9999), 0);
}

// The steps share one running gold count: 79 is too little for 80, adding 201 makes 280, the first
// level leaves 200 and the second leaves 100. Changing one amount shifts all later expectations.
TEST_F(SkillModuleTest, RaisingASkillPaysItsCostOrSaysWhyNot) {
  // Not opened yet.
  EXPECT_EQ(Skills().UpgradeSkill(4000), SkillModule::ErrorSkillNotOpened);
  EXPECT_EQ(tips, (std::vector<std::string>{"技能尚未开放，请提升等级"}));

  // Too little gold: the tip names gold and nothing changes.
  tips.clear();
  DataMediator::UpdateAddItem(0, 79);
  EXPECT_EQ(Skills().UpgradeSkill(3000), Game::GetItemErrorCodeId(0));
  EXPECT_EQ(tips, (std::vector<std::string>{"金币不足"}));
  EXPECT_EQ(Item(3000).level, 0);
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 79);

  // Paid: the level rises and reaches the hero.
  DataMediator::UpdateAddItem(0, 201);
  EXPECT_EQ(Skills().UpgradeSkill(3000), 0);
  EXPECT_EQ(Item(3000).level, 1);
  EXPECT_EQ(Item(3000).skillTableEntry->id, 3001);
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 200);
  // A single entry also shows that the refused attempts above sent nothing to the hero.
  EXPECT_EQ(hero.skills, (std::vector<std::pair<int32_t, int32_t>>{{3000, 1}}));

  // Two cost entries, only the second (gold) held: the tip names the first, nothing is taken.
  tips.clear();
  // The costs are checked as a whole before anything is taken. The 200 gold would cover the 100
  // asked, yet it stays untouched because the page is missing.
  EXPECT_EQ(Skills().UpgradeSkill(3000), Game::GetItemErrorCodeId(202));
  EXPECT_EQ(tips, (std::vector<std::string>{"技能残页不足"}));
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 200);

  DataMediator::UpdateAddItem(202, 1);
  EXPECT_EQ(Skills().UpgradeSkill(3000), 0);
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 100);
  EXPECT_FALSE(DataMediator::HasItem(202));
  EXPECT_TRUE(Item(3000).IsMaxLevel());

  // The top level.
  tips.clear();
  EXPECT_EQ(Skills().UpgradeSkill(3000), SkillModule::ErrorMaxLevel);
  EXPECT_EQ(tips, (std::vector<std::string>{"已达到最高等级"}));
  EXPECT_EQ(Item(3000).level, 2);
}

TEST_F(SkillModuleTest, ALevelUpOpensSkillsAndTheHeroGetsEveryOpenedOne) {
  // Called for its effect alone: the module has to exist before the bridge is asked for the hero's
  // skills.
  Skills();
  GamePlayBridge::UpdateSkillLevel();
  EXPECT_EQ(hero.skills, (std::vector<std::pair<int32_t, int32_t>>{{3000, 0}}));
  // The level is written straight into the data, so the hero learns of it through the explicit
  // call below. The open level is inclusive: at exactly 10, skill 4000 is open.
  Module<PlayerModule>().playerModuleData.playerLevel = 10;
  hero.skills.clear();
  GamePlayBridge::UpdateHeroLevel();
  EXPECT_EQ(hero.skills, (std::vector<std::pair<int32_t, int32_t>>{{4000, 0}, {3000, 0}}));
  EXPECT_EQ(hero.recalculations, 1);
}

TEST_F(SkillModuleTest, TheInUseSwitchIsAnnounced) {
  std::vector<std::pair<int32_t, bool>> states;
  auto handler = EventHandler<int32_t, bool>::Owned(
      this, [&states](int32_t id, bool state) { states.emplace_back(id, state); });
  GameEvent::OnSkillUsingStateChangedEvent.Add(handler);
  Skills().SendSetSkillUsingStateRequest(3000, false);
  // An id the module does not know is ignored, so only the request for 3000 shows up in the list.
  Skills().SendSetSkillUsingStateRequest(5555, false);
  // The handler refers to a local vector, so it is removed before that vector goes out of scope.
  GameEvent::OnSkillUsingStateChangedEvent.Remove(handler);
  EXPECT_EQ(states, (std::vector<std::pair<int32_t, bool>>{{3000, false}}));
  EXPECT_FALSE(Item(3000).isUsing);
}

TEST_F(SkillModuleTest, SkillsRoundTripAndARepeatedSavedSkillTakesTheLaterElement) {
  DataMediator::UpdateAddItem(0, 80);
  ASSERT_EQ(Skills().UpgradeSkill(3000), 0);
  Skills().SendSetSkillUsingStateRequest(4000, false);
  // Items are looked up again after this, since references from before the reload may no longer be
  // valid.
  SaveAndReload();
  EXPECT_EQ(Item(3000).level, 1);
  EXPECT_EQ(Item(3000).skillTableEntry->id, 3001);
  EXPECT_FALSE(Item(4000).isUsing);
  EXPECT_EQ(Skills().skillModuleData.skillItemDataList.size(), 2U);

  GameEntity entity;
  // The fields are id, level and in-use. Skill 3000 occurs twice and the second element wins,
  // giving level 2 and not in use. Skill 7000 is not in the configured list and is appended behind
  // its two skills, at index 2.
  entity.skillEntity.skillItemEntityList = {{3000, 1, true}, {3000, 2, false}, {7000, 3, true}};
  ResetModules();
  GameData::Instance().SetEntity(std::move(entity));
  GameData::Instance().LoadModuleData();
  EXPECT_EQ(Item(3000).level, 2);
  EXPECT_FALSE(Item(3000).isUsing);
  ASSERT_EQ(Skills().skillModuleData.skillItemDataList.size(), 3U) << "a saved skill not in the list is kept";
  EXPECT_EQ(Skills().skillModuleData.skillItemDataList[2]->id, 7000);
}

// Selecting one item clears the previous one. An index past the end, here 5, leaves nothing
// selected, and a negative index simply finds no item.
TEST_F(SkillModuleTest, SelectionMarksExactlyOneItem) {
  SkillModuleData& data = Skills().skillModuleData;
  data.SetSelectedSkillItemDataByIndex(1);
  EXPECT_EQ(data.GetSelectedSkillItemData()->id, 3000);
  data.SetSelectedSkillItemDataById(4000);
  EXPECT_EQ(data.GetSelectedSkillItemData()->id, 4000);
  EXPECT_FALSE(Item(3000).selected);
  data.SetSelectedSkillItemDataByIndex(5);
  EXPECT_EQ(data.GetSelectedSkillItemData(), nullptr);
  EXPECT_EQ(data.GetSkillItemDataByIndex(-1), nullptr);
}

} // namespace
