#include "app/game/runner/AutoPlayer.h"
#include "engine/loop/MainLoop.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

class AutoplaySkills : public view_test::ViewFixture {
protected:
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
  gameUi->OnShowViewEvent.AddListener(
      [&player](UiView* view) { player.NoteViewOpened(ViewIdName(view->GetViewId())); });
  loop->AddHook(Engine::Phase::LateUpdate, [&player] {
    player.Begin();
    player.Step();
  });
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

} // namespace
