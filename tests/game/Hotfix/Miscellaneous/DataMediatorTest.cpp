/*
 * Tests the static helpers through which other code reaches items, the player level and the way
 * back to login. Items are added, removed and counted without naming the bag module, and a list is
 * judged entry by entry. The return to login calls replaceable steps, which the last case fills
 * with recorders to see the state at each stage. Those steps are shared by the whole program, so
 * they are put back to empty after each test.
 */
#include "game/Hotfix/Miscellaneous/DataMediator.h"

#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

class DataMediatorTest : public ModuleFixture {
protected:
  void TearDown() override {
    // The recorders installed by a test hold references to its local variables, so they are
    // dropped before the base class tears down the rest.
    DataMediator::GetReturnSteps() = {};
    ModuleFixture::TearDown();
  }
};

TEST_F(DataMediatorTest, ListsAreAddedRemovedAndCheckedEntryByEntry) {
  // Each entry is type, id and count: 100 of item 0 and 5 of item 1, both of type 0, and 3 of item
  // 100 of type 2.
  const std::vector<TypeItemData> gifts{{0, 0, 100}, {0, 1, 5}, {2, 100, 3}};
  DataMediator::UpdateAddItem(gifts);
  EXPECT_TRUE(DataMediator::HasEnoughItem(gifts));
  EXPECT_TRUE(DataMediator::HasEnoughItem(std::vector<TypeItemData>{}));
  DataMediator::UpdateRemoveItemList({{0, 0, 40}, {0, 1, 5}});
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 60);
  EXPECT_FALSE(DataMediator::HasItem(1));
  // Item 0 is down to 60 of the 100 asked for and item 1 is gone, so the same list that passed
  // above now fails.
  EXPECT_FALSE(DataMediator::HasEnoughItem(gifts));
}

TEST_F(DataMediatorTest, ACheckOverAListShowsOneTipAtMost) {
  DataMediator::UpdateAddItem(0, 10);
  // Item 0 passes with 10 held against 5. Items 1 and 3 are both missing, yet only the first of
  // them gives a tip.
  const std::vector<TypeItemData> cost{{0, 0, 5}, {0, 1, 5}, {0, 3, 5}};
  EXPECT_FALSE(DataMediator::CheckTipItemCount(&cost, true));
  EXPECT_EQ(tips, (std::vector<std::string>{"钻石不足"}));
  tips.clear();
  EXPECT_FALSE(DataMediator::CheckTipItemCount(&cost, false));
  EXPECT_TRUE(tips.empty());

  // The pair form carries id and count without a type, and stops at its first missing item in the
  // same way.
  const std::vector<DataPair<int32_t, int32_t>> pairs{{1, 1}, {3, 1}};
  EXPECT_FALSE(DataMediator::CheckTipItemCount(&pairs, true));
  EXPECT_EQ(tips, (std::vector<std::string>{"钻石不足"}));
  // The null needs a declared type, because a bare nullptr would not say which list form is meant.
  // A missing list counts as affordable.
  const std::vector<TypeItemData>* absent = nullptr;
  EXPECT_TRUE(DataMediator::CheckTipItemCount(absent, true));
  // Holding exactly the amount asked for is enough, and success adds no tip.
  EXPECT_TRUE(DataMediator::CheckTipItemCount(0, 10, true));
  EXPECT_EQ(tips.size(), 1U);
}

TEST_F(DataMediatorTest, ThePlayerLevelIsThePlayerModulesLevel) {
  EXPECT_EQ(DataMediator::GetPlayerLevel(), 1);
  GameModuleManager::Instance().GetOpenModule<PlayerModule>()->playerModuleData.playerLevel = 7;
  EXPECT_EQ(DataMediator::GetPlayerLevel(), 7);
}

TEST_F(DataMediatorTest, ReturningToLoginTearsDownInOrderAndTheNextCallReachesNewModules) {
  std::vector<std::string> calls;
  DataMediator::ReturnSteps& steps = DataMediator::GetReturnSteps();
  // Each recorder checks the modules or the user as it runs, so the test pins what is still alive
  // at that stage as well as the order of the calls.
  steps.destroyGameWorld = [&calls] {
    calls.push_back("world");
    EXPECT_NE(GameModuleManager::Instance().GetModule<BagModule>(), nullptr)
        << "modules close after the world";
  };
  steps.destroyManagers = [&calls] {
    calls.push_back("managers");
    EXPECT_EQ(GameModuleManager::Instance().GetModule<BagModule>(), nullptr);
  };
  steps.showLoginView = [&calls] {
    calls.push_back("login");
    EXPECT_TRUE(GameInstance::Instance().userId.empty()) << "the user is forgotten before the login screen";
  };
  GameInstance::Instance().userId = "leaving";
  DataMediator::UpdateAddItem(0, 500);
  DataMediator::ReturnToLogin();
  EXPECT_EQ(calls, (std::vector<std::string>{"world", "managers", "login"}));
  EXPECT_FALSE(GameData::Instance().HasDataFile("leaving")) << "the last save has no user to write for";
  // Closed modules are disposed of first, so the count that follows is answered by a fresh bag and
  // not by the one that held 500.
  GameModuleManager::Instance().DisposeClosedModules();
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 0) << "a new bag";
}

} // namespace
