#include "app/game/runner/AutoPlayer.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/SimulatedSdk.h"
#include "game/Hotfix/Core/GameConfigData.h"
#include "game/Hotfix/GameDocument/Table/PlayerTable.h"
#include "game/Hotfix/GameDocument/Table/TransferTable.h"
#include "game/Hotfix/GameUi/BattleUi/View/BattleView.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "game/Hotfix/Platform/PlatformModule.h"
#include "tests/app/game/AutoplayFixture.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

// Play on the desktop with the simulated SDK behind the bridge and a configuration that turns it
// on, the platform module open as the login screen leaves it, and the game mode's videos going
// to it, as the game wires them.
class AutoplayStaminaVideo : public AutoplayFixture {
protected:
  void SetUp() override {
    view_test::ViewFixture::SetUp();
    PlatformMessageSender::Instance().Reset();
    Engine::AndroidBridge::SetBackend(sdk);
    loop->GetScene().CreateGameObject("PlatformMessageReceiver")->AddComponent<PlatformMessageReceiver>();
    GameConfigData config;
    config.useSdk = true;
    GameEvent::TriggerGameConfigLoadedEvent(&config);
    GameModuleManager::Instance().GetOpenModule<PlatformModule>();
    GameMode::GetPresenters().showRewardVideo = &PlatformModule::ShowRewardVideo;
  }
  void TearDown() override {
    view_test::ViewFixture::TearDown();
    PlatformMessageSender::Instance().Reset();
    Engine::AndroidBridge::SetBackend(nullptr);
  }

  std::shared_ptr<Engine::SimulatedSdk> sdk = std::make_shared<Engine::SimulatedSdk>();
};

TEST_F(AutoplayStaminaVideo, OutOfStaminaThePlayerWatchesTheVideoItOffersAndHuntsOnWithItsAward) {
  EnterPlay();
  ASSERT_TRUE(PlatformMessageSender::Instance().CanSend());
  const auto transfer = TransferTable::instance().GetEntry(1);
  ASSERT_NE(transfer, nullptr);
  SetCount(GameDefine::goldCoinId, 100);
  Mode().SendTransferSceneRequest(1, transfer->doorId);
  ASSERT_EQ(Mode().gameState->sceneId, 1);
  const auto row = PlayerTable::instance().GetEntry(DataMediator::GetPlayerLevel());
  ASSERT_TRUE(row != nullptr && row->tiLiAwardList && !row->tiLiAwardList->empty());
  ASSERT_EQ(row->tiLiAwardList->front().id, GameDefine::powerId);
  // No stamina and the automatic fight on: the first kill finds too little.
  SetCount(GameDefine::powerId, 0);
  SetCount(GameDefine::lifePotion0, 20); // the hero stands among the monsters while the video plays
  Run(2.0);                              // the loading screen of the journey goes
  ASSERT_TRUE(Tap(BattleView::Current(), "Content/AutoFight"));
  ASSERT_TRUE(Battle().autoFight);
  for (double t = 0; t < 60.0 && !gameUi->HasView(ViewId::MessageBoxUi); t += 0.5) {
    Run(0.5);
  }
  ASSERT_TRUE(gameUi->HasView(ViewId::MessageBoxUi)) << "the kill without stamina offers the video";
  EXPECT_FALSE(Battle().autoFight) << "and stops the automatic fight";

  AutoPlayer player(AutoPlayer::Options{});
  LetPlay(player, false);
  int64_t mostStamina = 0;
  for (double t = 0; t < 10.0 && sdk->GetRecord().shownRewardTypes.empty(); t += 0.5) {
    Run(0.5);
  }
  ASSERT_EQ(sdk->GetRecord().shownRewardTypes, std::vector<int32_t>{GameMode::TiliRewardType})
      << "the offer's Yes asked the platform module for the stamina video " << player.SummaryJson();
  for (double t = 0; t < 5.0; t += 0.25) {
    Run(0.25);
    mostStamina = std::max(mostStamina, Count(GameDefine::powerId));
  }
  EXPECT_GE(mostStamina, row->tiLiAwardList->front().count) << "the video paid the level's TiLiAward";
  nlohmann::json summary = nlohmann::json::parse(player.SummaryJson());
  EXPECT_TRUE(summary.at("staminaRanOut").get<bool>());
  EXPECT_EQ(summary.at("staminaVideosAccepted").get<int>(), 1);
  EXPECT_FALSE(gameUi->HasView(ViewId::MessageBoxUi)) << "the box went with its Yes";

  // With stamina again the automatic fight goes back on (after the scene's characters had their
  // say) and kills pay again.
  const int64_t expBefore = Count(GameDefine::expId) + DataMediator::GetPlayerLevel() * 1000000LL;
  for (double t = 0;
       t < 180.0 && Count(GameDefine::expId) + DataMediator::GetPlayerLevel() * 1000000LL == expBefore;
       t += 1.0) {
    Run(1.0);
  }
  EXPECT_TRUE(Battle().autoFight) << player.SummaryJson();
  EXPECT_GT(Count(GameDefine::expId) + DataMediator::GetPlayerLevel() * 1000000LL, expBefore);
}

} // namespace
