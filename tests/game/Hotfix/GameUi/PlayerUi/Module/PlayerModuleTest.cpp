#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"

#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Levels 1 to 5, 100 experience each; level 5 is the top. Level 1 pays 5 diamonds for a
// diamond video and 42 stamina for a stamina video; level 2 has no diamond award.
class PlayerModuleTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    LoadTable(PlayerTable::instance(), "Player",
              {R"(["", "NextLevelExp", "Property", "TiLiAward", "DiamondAward", "DailyAward"])",
               R"(["1", "100", "10,300", "0,3,42", "0,1,5", ""])",
               R"(["2", "100", "10,345", "0,3,44", "", ""])", R"(["3", "100", "10,390", "", "", ""])",
               R"(["4", "100", "10,435", "", "", ""])", R"(["5", "0", "10,480", "", "", ""])"});
    LoadTable(SpecialParameterTable::instance(), "SpecialParameter",
              {R"(["", "Content"])", R"(["MaxUpgradeLevelCount", "10"])", R"(["PlayerMaxLevel", "60"])"});
    GamePlayBridge::SetHero(&hero);
  }

  PlayerModuleData& Player() { return Module<PlayerModule>().playerModuleData; }
  void GainExp(int64_t count) { DataMediator::UpdateAddItem(GameDefine::expId, count); }

  RecordingHero hero;
};

TEST_F(PlayerModuleTest, ExperienceTurnsIntoLevelsAndTheGameIsToldOnceWithTheNewLevel) {
  Module<PlayerModule>();
  EXPECT_EQ(PlayerModuleData::PlayerMaxLevel, 60);
  EXPECT_EQ(PlayerModuleData::PlayerNameLengthLimit, 0) << "a missing row reads 0";
  ASSERT_EQ(Player().playerLevel, 1);

  GainExp(99);
  EXPECT_EQ(Player().playerLevel, 1);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 99);
  EXPECT_TRUE(levelUps.empty());

  GainExp(1);
  EXPECT_EQ(Player().playerLevel, 2);
  EXPECT_EQ(DataMediator::GetFirstItemById(GameDefine::expId), nullptr)
      << "the emptied record leaves the bag";
  EXPECT_EQ(levelUps, (std::vector<int32_t>{2}));
  EXPECT_EQ(hero.recalculations, 1) << "the hero is rebuilt for the new level";
  EXPECT_EQ(hero.effects, (std::vector<std::string>{"MagicBuffBlue"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Harp"}));

  // One gain worth three levels: all of them, one notice with the final level.
  levelUps.clear();
  GainExp(350);
  EXPECT_EQ(Player().playerLevel, 5);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 50);
  EXPECT_EQ(levelUps, (std::vector<int32_t>{5}));
  EXPECT_EQ(sounds.size(), 2U);

  // At the top, experience grows without limit and nothing is announced.
  levelUps.clear();
  GainExp(100000);
  EXPECT_EQ(Player().playerLevel, 5);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 100050);
  EXPECT_TRUE(levelUps.empty());
  EXPECT_TRUE(DataMediator::IsMaxLevel(5));
  EXPECT_FALSE(DataMediator::IsMaxLevel(4));
}

TEST_F(PlayerModuleTest, EachLevelsExperienceLeavesThroughANestedRunSoTheWholeGainIsConsumed) {
  // One pass per run: the first run raises one level, and the removal of that level's
  // experience runs the rule again on the rest, level by level.
  LoadTable(SpecialParameterTable::instance(), "SpecialParameter",
            {R"(["", "Content"])", R"(["MaxUpgradeLevelCount", "1"])"});
  Module<PlayerModule>();
  GainExp(350);
  EXPECT_EQ(Player().playerLevel, 4);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 50);
  EXPECT_EQ(levelUps, (std::vector<int32_t>{4})) << "one notice, with the final level";
  EXPECT_EQ(sounds, (std::vector<std::string>{"Harp"}));
  EXPECT_EQ(hero.effects, (std::vector<std::string>{"MagicBuffBlue"}));
  // Up to the top, whatever is left stays as experience.
  GainExp(1000);
  EXPECT_EQ(Player().playerLevel, 5);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 950);
  EXPECT_EQ(levelUps, (std::vector<int32_t>{4, 5}));
}

TEST_F(PlayerModuleTest, WithoutALevelLimitNoLevelIsGained) {
  LoadTable(SpecialParameterTable::instance(), "SpecialParameter", {R"(["", "Content"])"});
  Module<PlayerModule>();
  GainExp(500);
  EXPECT_EQ(Player().playerLevel, 1);
  EXPECT_TRUE(levelUps.empty());
}

TEST_F(PlayerModuleTest, TheLevelRoundTripsAndSavedExperienceLevelsUpWhileLoading) {
  Module<PlayerModule>();
  GainExp(250);
  ASSERT_EQ(Player().playerLevel, 3);
  SaveAndReload();
  EXPECT_EQ(Player().playerLevel, 3);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 50);

  // A saved game whose experience is worth a level: the player module listens before the
  // bag loads (it comes first in the order), so the level rises during the load.
  GameEntity entity;
  entity.playerEntity.level = 1;
  entity.bagEntity.itemEntityList.push_back(std::make_unique<ItemEntity>(5, 0, GameDefine::expId, 120));
  ResetModules();
  levelUps.clear();
  GameData::Instance().SetEntity(std::move(entity));
  GameData::Instance().LoadModuleData();
  EXPECT_EQ(Player().playerLevel, 2);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::expId), 20);
  EXPECT_EQ(levelUps, (std::vector<int32_t>{2}));
}

TEST_F(PlayerModuleTest, ANewSavedGameStartsAtTheFirstLevel) {
  GameData::Instance().GetEntity().playerEntity.level = 0;
  GameData::Instance().LoadModuleData();
  EXPECT_EQ(Player().playerLevel, 1);
  GainExp(100);
  EXPECT_EQ(Player().playerLevel, 2) << "a player loaded at level 0 could never level up";
}

TEST_F(PlayerModuleTest, RewardedVideosGrantTheAwardsOfTheCurrentLevel) {
  PlayerModule& player = Module<PlayerModule>();
  player.OnGetAdAward(PlayerModule::RewardDiamond);
  player.OnGetAdAward(PlayerModule::RewardTili);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::diamondId), 5);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::powerId), 42);
  ASSERT_EQ(awards.size(), 2U);
  EXPECT_EQ(awards[0], (std::vector<TypeItemData>{{0, 1, 5}}));

  // Level 2 has no diamond award: nothing is added and no window shows.
  GainExp(100);
  awards.clear();
  player.OnGetAdAward(PlayerModule::RewardDiamond);
  player.OnGetAdAward(99);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::diamondId), 5);
  EXPECT_TRUE(awards.empty());

  int revives = 0;
  GamePlayBridge::SetReviveHeroQuickly([&revives] { ++revives; });
  player.OnGetAdAward(PlayerModule::RewardRevive);
  EXPECT_EQ(revives, 1);
  GamePlayBridge::SetHero<RecordingHero>(nullptr);
  player.OnGetAdAward(PlayerModule::RewardRevive);
  EXPECT_EQ(revives, 1) << "no hero, nothing to revive";
}

TEST_F(PlayerModuleTest, ClosingTheModuleStopsTheLevelRule) {
  Module<PlayerModule>();
  GameModuleManager::Instance().CloseModule<PlayerModule>();
  Module<BagModule>().bagModuleData.UpdateAddItem(GameDefine::expId, 500);
  EXPECT_TRUE(levelUps.empty());
  GameModuleManager::Instance().DisposeClosedModules();
}

} // namespace
