/*
 * Checks the state behind the battle screen without drawing it: the two fight switches, the
 * scrolling log, the potion and skill buttons and the save button. The tests change a source, such
 * as the held items, the player's level or a skill's use, and then ask the button data whether it
 * would be shown. The save test writes a real saved game and reads it back through a second
 * GameData.
 */
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"

#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

class BattleModuleTest : public ModuleFixture {
protected:
  // Looked up at each call because ResetModules puts a new module in place; a reference kept
  // across it would still point at the old one.
  BattleModuleData& Battle() { return Module<BattleModule>().battleModuleData; }
};

TEST_F(BattleModuleTest, BothSwitchesStartOffAndKeepTheirValueWhileTheModuleLives) {
  EXPECT_FALSE(Battle().autoFight);
  EXPECT_FALSE(Battle().continuousAttack);
  Battle().SetAutoFight(true);
  Battle().SetContinuousAttack(true);
  EXPECT_TRUE(Module<BattleModule>().battleModuleData.autoFight);
  ResetModules();
  EXPECT_FALSE(Battle().autoFight) << "a new module starts with both off";
  EXPECT_FALSE(Battle().continuousAttack);
}

TEST_F(BattleModuleTest, TheLogKeepsTheTenNewestLinesAndIgnoresEmptyOnes) {
  for (int i = 1; i <= 11; ++i) {
    Module<BattleModule>().AddLog("line " + std::to_string(i));
  }
  Module<BattleModule>().AddLog("");
  ASSERT_EQ(Battle().scrollLogItemDataList.size(), 10U);
  EXPECT_EQ(Battle().scrollLogItemDataList.front().content, "line 2");
  EXPECT_EQ(Battle().scrollLogItemDataList.back().content, "line 11");
}

TEST_F(BattleModuleTest, PotionButtonsShowWhileThePotionIsHeld) {
  ASSERT_EQ(Battle().lifePotionButtonDataList.size(), 3U);
  ASSERT_EQ(Battle().magicPotionButtonDataList.size(), 3U);
  EXPECT_EQ(Battle().lifePotionButtonDataList[2].id, 102);
  EXPECT_EQ(Battle().magicPotionButtonDataList[0].id, 110);
  // A reference to the module's own button entry. The test calls UpdateData after each change of
  // the bag, before asking whether the button is shown.
  PotionButtonData& small = Battle().lifePotionButtonDataList[0];
  small.UpdateData();
  EXPECT_FALSE(small.IsShown());
  DataMediator::UpdateAddItem(100, 1);
  small.UpdateData();
  EXPECT_TRUE(small.IsShown());
  DataMediator::UseItem(100);
  small.UpdateData();
  EXPECT_FALSE(small.IsShown()) << "the last one used";
}

TEST_F(BattleModuleTest, SkillButtonsFollowTheSkillListAndShowOpenedSkillsInUse) {
  LoadShipped(SkillTable::instance(), "Skill");
  LoadTable(SpecialParameterTable::instance(), "SpecialParameter",
            {R"(["", "Content"])", R"(["PlayerSkillList", "4000,3000,13000"])"});
  // Level 3 is enough for skill 3000 but below the 20 that 13000 needs.
  Module<PlayerModule>().playerModuleData.playerLevel = 3;
  ASSERT_EQ(Battle().skillButtonDataList.size(), 3U);
  // Buttons take their skills from the list by position: index 1 of "4000,3000,13000" is 3000, and
  // index 3 lies past the end and gives null.
  const SkillButtonData* second = Battle().GetSkillButtonData(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetSkillItemData()->id, 3000);
  EXPECT_EQ(Battle().GetSkillButtonData(3), nullptr);
  EXPECT_TRUE(second->IsShown());
  EXPECT_FALSE(Battle().GetSkillButtonData(2)->IsShown()) << "13000 opens at level 20";
  Module<SkillModule>().SendSetSkillUsingStateRequest(3000, false);
  // Asked with no refresh in between, so the button has to read the skill's state live.
  EXPECT_FALSE(second->IsShown()) << "taken out of use, the button hides at once";
}

TEST_F(BattleModuleTest, TheSaveButtonWritesTheGameAndSaysSoOnlyWhenItWasWritten) {
  GameInstance& gameInstance = GameInstance::Instance();
  gameInstance.userId.clear();
  EXPECT_FALSE(Module<BattleModule>().SaveGame()) << "no user, nothing written";
  EXPECT_TRUE(Battle().scrollLogItemDataList.empty());

  gameInstance.userId = "button";
  DataMediator::UpdateAddItem(0, 42);
  EXPECT_TRUE(Module<BattleModule>().SaveGame());
  // One line in total: the refused save before it added none.
  ASSERT_EQ(Battle().scrollLogItemDataList.size(), 1U);
  EXPECT_EQ(Battle().scrollLogItemDataList.back().content, "进度保存成功");
  // A separate object loads the file, so the 42 cannot come from the data still in memory.
  GameData fromFile;
  fromFile.LoadEntity("button");
  EXPECT_EQ(fromFile.GetEntity().bagEntity.GetItemCountById(0), 42);
  // GameInstance is shared, so the user id is emptied again for whatever runs next.
  gameInstance.userId.clear();
}

} // namespace
