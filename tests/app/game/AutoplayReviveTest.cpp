#include "app/game/runner/AutoPlayer.h"
#include "engine/loop/MainLoop.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/app/game/AutoplayFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

class AutoplayRevive : public AutoplayFixture {};

TEST_F(AutoplayRevive, TheAutomaticPlayerFightsFromTheBattleScreenAndRevivesThroughTheReviveScreen) {
  AutoPlayer player(AutoPlayer::Options{});
  LetPlay(player);
  EnterPlay();
  SetCount(GameDefine::goldCoinId, 5000); // the first upgrades, then the journey's price
  SetCount(GameDefine::powerId, 100);
  // A newcomer first talks to the town's characters, then travels through the transfer screen.
  for (double t = 0; t < 180.0 && !(Mode().gameState->sceneId == 1 && Battle().autoFight); t += 1.0) {
    Run(1.0);
  }
  EXPECT_TRUE(Battle().autoFight) << "the player switched the automatic fight on by its button";
  ASSERT_EQ(Mode().gameState->sceneId, 1) << "the player went hunting";

  // Every second the hero is worn down to its last point of life until a monster fells it.
  bool revived = false;
  for (double t = 0; t < 120.0 && !revived; t += 1.0) {
    if (TheHero().IsAlive()) {
      TheHero().heroData->propertyComponent->SetBasePropertyValueByType(PropertyItemTable::Life, 1.0F);
    }
    Run(1.0);
    const nlohmann::json summary = nlohmann::json::parse(player.SummaryJson());
    revived = summary.at("revives").get<int>() > 0;
  }
  ASSERT_TRUE(revived) << "the hero fell and came back";
  const nlohmann::json summary = nlohmann::json::parse(player.SummaryJson());
  EXPECT_GE(summary.at("deaths").get<int>(), 1);
  const auto views = summary.at("viewsOpened").get<std::vector<std::string>>();
  EXPECT_TRUE(std::is_sorted(views.begin(), views.end()));
  for (const char* name : {"BattleUi", "ReviveUi"}) {
    EXPECT_NE(std::find(views.begin(), views.end(), name), views.end()) << name;
  }
  EXPECT_TRUE(TheHero().IsAlive());
  EXPECT_FALSE(Mode().reviveViewShown) << "the revive screen's button closed it";
}

} // namespace
