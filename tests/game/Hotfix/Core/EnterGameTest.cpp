/*
 * Exercises entering the game end to end: GameInstance with the real modules, the shipped tables
 * and the saved-game file on disk. Each test sets a user id, calls EnterGame, and then reads the
 * result from the modules or from a second GameData loaded from the file. ReturnAndEnter goes back
 * through Destroy and ResetModules, so that what is found afterwards has come from the file. Time
 * runs on the virtual clock and moves when RunSeconds steps it.
 */
#include "engine/core/Time.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModule.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Entering the game with the real modules and the shipped tables, as the enter button does.
class EnterGameTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    for (const char* document :
         {"SpecialParameter", "Player", "Skill", "Upgrade", "StorePage", "StoreItem"}) {
      LoadShipped(*TableOf(document), document);
    }
    Engine::Time::UseVirtualClock(true);
    Engine::Time::SetTimeScale(1.0F);
    // The timer is a shared singleton that may already hold tasks, so the tests compare against
    // this count and not against zero.
    tasksBefore = Timer::Instance().TaskCount();
  }
  void TearDown() override {
    gameInstance.Destroy();
    ModuleFixture::TearDown();
  }

  static DataTableBase* TableOf(const std::string& document) {
    if (document == "SpecialParameter")
      return &SpecialParameterTable::instance();
    if (document == "Player")
      return &PlayerTable::instance();
    if (document == "Skill")
      return &SkillTable::instance();
    if (document == "Upgrade")
      return &UpgradeTable::instance();
    if (document == "StorePage")
      return &StorePageTable::instance();
    // Every name not matched above ends here, so a document added to the list in SetUp needs its
    // own branch, or it would be loaded into the store item table.
    return &StoreItemTable::instance();
  }

  // Back to the login screen as far as the modules and the user go, then in again.
  void ReturnAndEnter(const std::string& userId) {
    // Destroy clears the user id, so the id is set again after it. The modules are reset before
    // the entry, or values left in memory could pass for loaded ones.
    gameInstance.Destroy();
    ResetModules();
    gameInstance.userId = userId;
    ASSERT_TRUE(gameInstance.EnterGame());
  }

  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 2); ++i) {
      Engine::Time::BeginFrame(0.5);
      Timer::Instance().Update();
    }
  }

  GameInstance gameInstance;
  size_t tasksBefore = 0;
};

TEST_F(EnterGameTest, ANewPlayerGetsTheStartingItemsOnceAndTheFileIsWrittenAtOnce) {
  gameInstance.userId = "newcomer";
  ASSERT_TRUE(gameInstance.EnterGame());
  GameModuleManager& modules = GameModuleManager::Instance();
  EXPECT_TRUE(modules.Contains<PlayerModule>() && modules.Contains<BagModule>() &&
              modules.Contains<SkillModule>() && modules.Contains<UpgradeModule>() &&
              modules.Contains<StoreModule>() && modules.Contains<ScrollMessageModule>());
  // "NewPlayerItemList": 300 gold, 20 diamonds, 800 stamina, 10 small life and 5 small magic
  // potions, one beginner's gift bag.
  const std::pair<int32_t, int64_t> starting[] = {{0, 300}, {1, 20}, {3, 800}, {100, 10}, {110, 5}, {400, 1}};
  for (const auto& [id, count] : starting) {
    EXPECT_EQ(DataMediator::GetNormalItemCount(id), count) << id;
  }
  ASSERT_TRUE(GameData::Instance().HasDataFile("newcomer"));
  // A separate GameData object, so the values checked below are those in the file and not the ones
  // in memory.
  GameData fromFile;
  fromFile.LoadEntity("newcomer");
  EXPECT_EQ(fromFile.GetEntity().bagEntity.itemEntityList.size(), 6U);
  EXPECT_EQ(fromFile.GetEntity().playerEntity.level, 1);
  EXPECT_FALSE(fromFile.GetEntity().skillEntity.skillItemEntityList.empty());

  // The file now exists, so the user counts as known; a second grant would show as 600 gold in
  // place of 300.
  ReturnAndEnter("newcomer");
  for (const auto& [id, count] : starting) {
    EXPECT_EQ(DataMediator::GetNormalItemCount(id), count) << id << ": nothing more on the second entry";
  }
}

TEST_F(EnterGameTest, ProgressOfEveryModuleComesBackOnTheNextEntry) {
  gameInstance.userId = "veteran";
  ASSERT_TRUE(gameInstance.EnterGame());
  // The player starts at level 1, so 480 gives exactly level 3. It comes first because the skill
  // upgrade below needs level 2.
  DataMediator::UpdateAddItem(2, 150 + 330); // levels 1 and 2 need 150 and 330
  DataMediator::UpdateAddItem(0, 1000);
  ASSERT_EQ(GameModuleManager::Instance().GetOpenModule<UpgradeModule>()->UpgradeLevel(), 0);
  ASSERT_EQ(GameModuleManager::Instance().GetOpenModule<SkillModule>()->UpgradeSkill(4000), 0); // opens at 2
  StoreModule& store = *GameModuleManager::Instance().GetOpenModule<StoreModule>();
  ASSERT_EQ(store.SendBuyStoreItemRequest(store.storeModuleData.GetStoreItemData(3, 3001), 1), 0);
  // Read after the upgrade, the skill and the purchase, so it is whatever they left and the test
  // does not depend on their prices.
  const int64_t gold = DataMediator::GetNormalItemCount(0);
  // Destroy writes no file, so without this save the next entry would find just what the first
  // entry wrote.
  ASSERT_TRUE(gameInstance.SaveToDisk());

  ReturnAndEnter("veteran");
  EXPECT_EQ(DataMediator::GetPlayerLevel(), 3);
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), gold);
  EXPECT_EQ(GameModuleManager::Instance().GetOpenModule<UpgradeModule>()->upgradeModuleData.upgradeLevel, 1);
  EXPECT_EQ(GameModuleManager::Instance()
                .GetOpenModule<SkillModule>()
                ->skillModuleData.GetSkillItemDataById(4000)
                ->level,
            1);
  StoreModule& storeAgain = *GameModuleManager::Instance().GetOpenModule<StoreModule>();
  EXPECT_EQ(storeAgain.storeModuleData.GetStoreItemData(3, 3001)->boughtCount, 1);
  // The restored count must also feed the limit check: with one already bought, another is
  // refused.
  EXPECT_EQ(storeAgain.SendBuyStoreItemRequest(storeAgain.storeModuleData.GetStoreItemData(3, 3001), 1),
            StoreModule::ErrorLimitReached);
}

TEST_F(EnterGameTest, TheAutoSaveWritesTellsTheBattleLogAndStaysSingle) {
  gameInstance.userId = "saver";
  ASSERT_TRUE(gameInstance.EnterGame());
  // The second entry must replace the first one's task, not add to it; with two tasks the log
  // below would hold two lines.
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_EQ(Timer::Instance().TaskCount(), tasksBefore + 1);
  const std::filesystem::path file = GameData::GetDataFilePath("saver");
  std::filesystem::remove(file);
  RunSeconds(30.0);
  EXPECT_TRUE(std::filesystem::exists(file));
  const auto& log =
      GameModuleManager::Instance().GetOpenModule<BattleModule>()->battleModuleData.scrollLogItemDataList;
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(log.back().content, "进度已自动保存");

  // After the return to login the last save has no user: no file, no log line.
  std::filesystem::remove(file);
  gameInstance.Destroy();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Timer::Instance().TaskCount(), tasksBefore);
  EXPECT_EQ(log.size(), 1U);
}

TEST_F(EnterGameTest, TheGameModeSavesTheHerosPartFirst) {
  std::vector<std::string> order;
  gameInstance.steps.saveGamePlayData = [&order] {
    order.emplace_back("game mode");
    GameData::Instance().GetEntity().gamePlayEntity.life = 350;
  };
  // A leftover level that loading has to overwrite; if the module were saved before it was loaded,
  // the file would say 4.
  GameModuleManager::Instance().GetOpenModule<PlayerModule>()->playerModuleData.playerLevel = 4;
  gameInstance.userId = "hero";
  ASSERT_TRUE(gameInstance.EnterGame());
  EXPECT_EQ(order.size(), 1U) << "the new player's first save";
  GameData fromFile;
  fromFile.LoadEntity("hero");
  EXPECT_EQ(fromFile.GetEntity().gamePlayEntity.life, 350);
  EXPECT_EQ(fromFile.GetEntity().playerEntity.level, 1) << "loading a new game resets the module's level";
  // The step refers to the local order, and TearDown still calls Destroy on this instance, so the
  // step is removed before order goes out of scope.
  gameInstance.steps.saveGamePlayData = nullptr;
}

} // namespace
