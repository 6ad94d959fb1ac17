/*
 * Checks the rules of buying upgrade levels against a small table loaded for the test, with a
 * recording hero and a property adder in place of real fighters. Purchases go through the module,
 * which takes the items, moves the level and has the hero recalculated; refusals come back as an
 * error code plus a tip. A separate path runs from the hero data event through the module to the
 * adder, which collects the bonuses in a list. The last case sends a bought level through save and
 * reload.
 */
#include "game/Hotfix/GameUi/UpgradeUi/Module/UpgradeModule.h"

#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Upgrade levels 0 to 2; 2 is the top. Level 1 costs gold and diamonds.
class UpgradeModuleTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The cost in a row is the price of leaving that level: row 0 asks 50 of item 0 for level 1,
    // row 1 asks 5 of item 1 and 85 of item 0 for level 2, and the top row has none.
    LoadTable(UpgradeTable::instance(), "Upgrade",
              {R"(["", "Property", "NextLevelCost"])", R"(["0", "10,0|50,0", "0,0,50"])",
               R"(["1", "10,30|50,3|100,2", "0,1,5|0,0,85"])", R"(["2", "10,60|50,12.9", ""])"});
    GamePlayBridge::SetHero(&hero);
    GamePlayBridge::SetHeroPropertyAdder([this](HeroData* heroData, int32_t id, float value) {
      EXPECT_EQ(heroData, FakeHeroData());
      bonuses.emplace_back(id, value);
    });
  }

  // The hero data is the fighters' class; the upgrade module only hands it on.
  HeroData* FakeHeroData() { return reinterpret_cast<HeroData*>(&mHeroDataStandIn); }
  UpgradeModule& Upgrade() { return Module<UpgradeModule>(); }

  RecordingHero hero;
  std::vector<std::pair<int32_t, float>> bonuses;
  int mHeroDataStandIn = 0;
};

TEST_F(UpgradeModuleTest, BuyingLevelsPaysTheCostRebuildsTheHeroAndStopsAtTheTop) {
  // Gold runs 100, then 50 after the first purchase. The second needs 85, so the later 35 brings
  // it to exactly the price, and both items end at zero.
  DataMediator::UpdateAddItem(0, 100);
  EXPECT_EQ(Upgrade().UpgradeLevel(), 0);
  EXPECT_EQ(Upgrade().upgradeModuleData.upgradeLevel, 1);
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 50);
  EXPECT_EQ(hero.recalculations, 1);

  // Diamonds missing (the first entry): its tip, nothing taken.
  EXPECT_EQ(Upgrade().UpgradeLevel(), Game::GetItemErrorCodeId(1));
  EXPECT_EQ(tips, (std::vector<std::string>{"钻石不足"}));
  // Diamonds held, gold short: the gold tip, the diamonds stay.
  DataMediator::UpdateAddItem(1, 5);
  tips.clear();
  EXPECT_EQ(Upgrade().UpgradeLevel(), Game::GetItemErrorCodeId(0));
  EXPECT_EQ(tips, (std::vector<std::string>{"金币不足"}));
  EXPECT_EQ(DataMediator::GetNormalItemCount(1), 5);

  DataMediator::UpdateAddItem(0, 35);
  EXPECT_EQ(Upgrade().UpgradeLevel(), 0);
  EXPECT_EQ(Upgrade().upgradeModuleData.upgradeLevel, 2);
  EXPECT_FALSE(DataMediator::HasItem(0));
  EXPECT_FALSE(DataMediator::HasItem(1));
  EXPECT_TRUE(Upgrade().upgradeModuleData.IsMaxLevel());

  tips.clear();
  // The refusal at the top is checked with the count of recalculations as well: two purchases gave
  // two, and the three refused calls added none.
  EXPECT_EQ(Upgrade().UpgradeLevel(), UpgradeModule::ErrorMaxLevel);
  EXPECT_EQ(tips, (std::vector<std::string>{"已达到最高等级"}));
  EXPECT_EQ(hero.recalculations, 2);
}

TEST_F(UpgradeModuleTest, TheHeroGetsTheBonusesOfTheCurrentLevelWhileTheModuleIsOpen) {
  Upgrade().upgradeModuleData.upgradeLevel = 1;
  // The level is written directly instead of bought, so UpdateData has to follow before the row of
  // level 1 is used.
  Upgrade().upgradeModuleData.UpdateData();
  GameEvent::TriggerUpdateHeroDataEvent(FakeHeroData());
  // Every pair of the row, including those the screen does not show (Dodge 100).
  EXPECT_EQ(bonuses, (std::vector<std::pair<int32_t, float>>{{10, 30.0F}, {50, 3.0F}, {100, 2.0F}}));

  GameModuleManager::Instance().CloseModule<UpgradeModule>();
  // Clearing after the close leaves the list empty just before the event, so anything found in it
  // came from that event.
  bonuses.clear();
  GameEvent::TriggerUpdateHeroDataEvent(FakeHeroData());
  EXPECT_TRUE(bonuses.empty()) << "a hero rebuilt while the module is closed gets no upgrade bonuses";
}

TEST_F(UpgradeModuleTest, TheLevelRoundTripsThroughTheFile) {
  DataMediator::UpdateAddItem(0, 50);
  ASSERT_EQ(Upgrade().UpgradeLevel(), 0);
  SaveAndReload();
  EXPECT_EQ(Upgrade().upgradeModuleData.upgradeLevel, 1);
  // A null entry ends the test here, before the next line reads through it.
  ASSERT_NE(Upgrade().upgradeModuleData.upgradeTableEntry, nullptr);
  EXPECT_EQ(Upgrade().upgradeModuleData.upgradeTableEntry->id, 1);
  EXPECT_EQ(Upgrade().upgradeModuleData.nextUpgradeTableEntry->id, 2);
}

} // namespace
