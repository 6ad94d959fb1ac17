#include "app/game/runner/AutoPlayer.h"
#include "app/game/runner/AutoplayCaster.h"
#include "app/game/runner/AutoplayHand.h"
#include "engine/loop/MainLoop.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/app/game/AutoplayFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

class AutoplaySkills : public AutoplayFixture {
protected:
  static int64_t AttackPresses(const AutoplayCaster& caster) {
    nlohmann::json summary;
    caster.AddToSummary(summary);
    return summary.at("attackPresses").get<int64_t>();
  }
  void ReachLevel(int32_t level) {
    while (DataMediator::GetPlayerLevel() < level) {
      const auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
      ASSERT_NE(row, nullptr);
      DataMediator::UpdateAddItem(GameDefine::expId, row->nextLevelExp - Count(GameDefine::expId));
    }
  }
};

TEST_F(AutoplaySkills, ThePlayerPutsTheSkillsTheAutomaticFightLeavesOnTheButtonsAndPressesThemWhenTheyFit) {
  EnterPlay();
  // Level 16 in the desert: eight active skills are open, two more than there are buttons.
  ReachLevel(16);
  ASSERT_EQ(DataMediator::GetPlayerLevel(), 16);
  const auto transfer = TransferTable::instance().GetEntry(3);
  ASSERT_NE(transfer, nullptr);
  SetCount(GameDefine::goldCoinId, 1000); // the journey's price
  Mode().SendTransferSceneRequest(3, transfer->doorId);
  ASSERT_EQ(Mode().gameState->sceneId, 3);
  SetCount(GameDefine::powerId, 500);

  AutoPlayer player(AutoPlayer::Options{});
  LetPlay(player);
  // The buttons keep the poison, the heal, the push and the hiding, which only a hand casts,
  // then the automatic fight's lightning and summon; its shield and flames go out of use.
  const std::vector<int32_t> planned = {4000, 3000, 6000, 7000, 9000, 8000};
  const auto castByHand = [](const nlohmann::json& summary) {
    const auto& cast = summary.at("skillsCast");
    return cast.contains("3000") || cast.contains("9000");
  };
  nlohmann::json summary;
  for (double t = 0; t < 300.0; t += 5.0) {
    Run(5.0);
    summary = nlohmann::json::parse(player.SummaryJson());
    if (summary.at("skillButtons").get<std::vector<int32_t>>() == planned && castByHand(summary)) {
      break;
    }
  }
  EXPECT_EQ(summary.at("skillButtons").get<std::vector<int32_t>>(), planned) << summary.dump();
  EXPECT_EQ(summary.at("skillSwitches").get<int>(), 2) << "the shield and the flames, on the skill screen";
  const auto views = summary.at("viewsOpened").get<std::vector<std::string>>();
  EXPECT_NE(std::find(views.begin(), views.end(), "SkillUi"), views.end());
  EXPECT_TRUE(castByHand(summary)) << "the poison or the push was cast by its button: " << summary.dump();
  const auto& presses = summary.at("skillPresses");
  EXPECT_TRUE(presses.contains("3000") || presses.contains("9000")) << "by the battle screen's buttons";
}

TEST_F(AutoplaySkills, AFoeInRangeButOutsideTheAutomaticFightsSearchAreaGetsTheAttackButton) {
  EnterPlay();
  const auto transfer = TransferTable::instance().GetEntry(1);
  ASSERT_NE(transfer, nullptr);
  SetCount(GameDefine::goldCoinId, 100);
  Mode().SendTransferSceneRequest(1, transfer->doorId);
  Run(3.0); // the journey's loading screen goes, the monsters appear
  ASSERT_FALSE(Mode().gameScene->monsterList.empty());
  for (const auto& monster : Mode().gameScene->monsterList) {
    monster->monsterAi->SetActive(false); // they stand where they are put
  }
  Monster& foe = *Mode().gameScene->monsterList.front();
  AutoplayHand hand;
  hand.Attach(*loop);
  AutoplayCaster caster;
  // The search area is the attack distance (6) wide, centred on the hero: three cells each way.
  struct FoeCase {
    int32_t cellsAway;
    bool attackPressed;
  };
  for (const FoeCase& c : {FoeCase{5, true}, FoeCase{2, false}}) {
    SCOPED_TRACE(c.cellsAway);
    const Vector2Int at = TheHero().heroData->gridPosition;
    foe.SetGridPosition({at.x + c.cellsAway, at.y}, true);
    TheHero().SetTargetActor(&foe);
    Frames(2);
    ASSERT_EQ(TheHero().heroData->actorState, ActorState::Idle);
    TheHero().lastActionId = -1;
    const int64_t before = AttackPresses(caster);
    EXPECT_EQ(caster.Step(hand), c.attackPressed);
    Frames(4);
    EXPECT_EQ(TheHero().lastActionId == 0, c.attackPressed) << "the attack button shoots at the foe";
    EXPECT_EQ(AttackPresses(caster) - before, c.attackPressed ? 1 : 0);
    Run(1.0);
  }
}

} // namespace
