/*
 * Takes the game from start-up through login to rewarded videos against a simulated SDK, with no
 * screens involved. Requests go through PlatformMessageSender and the Android bridge and are noted
 * in the SDK's record; answers come back as events, and the fixture's handlers make the next
 * request or build the user id. Nothing advances until the main loop is run, so tests alternate
 * requests, loop.RunFor and checks. The configuration, sender, bridge backend and streaming-assets
 * path are shared by the whole process, so the fixture sets them before each test and clears them
 * after.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/SimulatedSdk.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "game/Hotfix/Platform/PlatformModule.h"
#include "game/Hotfix/Platform/XiaoMiPlatformData.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The start scene on the desktop with the simulated SDK behind the bridge: GameMain loads a
// configuration that turns the SDK on (channel 3), the receiver object answers for the game,
// and the player's platform account is 77. The test plays the agreement and login screens'
// parts: consent recorded earlier is sent again when the configuration arrives, the SDK's
// consent lets the game go on, the login screen asks for the login and makes the user id.
class SimulatedSdkFlowTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    LoadShipped(PlayerTable::instance(), "Player");
    Engine::Application::SetStreamingAssetsPath(streaming.Path());
    // Has to be on disk before the loop first runs, because GameMain reads it then. The channel id
    // 3 comes back as the "_3" at the end of the user id.
    TempFolder::WriteText(streaming.Path() / "GameConfig.txt", R"({"channelId": 3, "useSdk": true})");
    // Static state from an earlier test would make the configuration look loaded before GameMain
    // has read this one.
    GameMain::gameConfigData.reset();
    PlatformMessageSender::Instance().Reset();
    sdk->GetOptions().account = "77";
    sdk->GetOptions().channelId = 3;
    Engine::AndroidBridge::SetBackend(sdk);

    // The start scene: GameMain, then the receiver.
    loop.GetScene().CreateGameObject("GameMain")->AddComponent<GameMain>();
    // The object's name is what the SDK is told to answer to: the first test expects this very
    // string as receiverName.
    loop.GetScene().CreateGameObject("PlatformMessageReceiver")->AddComponent<PlatformMessageReceiver>();
    // The agreement screen opens on GameMain's first frame, after the receiver.
    GameEvent::OnGameConfigLoadedEvent.Add({this, &SimulatedSdkFlowTest::OnGameConfigLoaded});
    PlatformMessageReceiver::OnConsentAgreementFinishedEvent.Add({this, &SimulatedSdkFlowTest::OnConsent});
    PlatformMessageReceiver::OnLoginFinishedEvent.Add({this, &SimulatedSdkFlowTest::OnLogin});
  }
  void TearDown() override {
    // The events are static and hold a pointer to this fixture, so a handler left behind would be
    // called on a destroyed object in the next test.
    GameEvent::OnGameConfigLoadedEvent.Remove({this, &SimulatedSdkFlowTest::OnGameConfigLoaded});
    PlatformMessageReceiver::OnConsentAgreementFinishedEvent.Remove({this, &SimulatedSdkFlowTest::OnConsent});
    PlatformMessageReceiver::OnLoginFinishedEvent.Remove({this, &SimulatedSdkFlowTest::OnLogin});
    GameInstance::Instance().Destroy();
    ModuleFixture::TearDown();
    GameMain::gameConfigData.reset();
    PlatformMessageSender::Instance().Reset();
    // The bridge would otherwise keep this test's SDK as its backend, and later calls would land
    // in the wrong record.
    Engine::AndroidBridge::SetBackend(nullptr);
    Engine::Application::SetStreamingAssetsPath({});
  }

  void OnGameConfigLoaded(const GameConfigData*) {
    PlatformMessageSender::Instance().SdkConsentAgreement("");
  }
  void OnConsent(const std::string&) {
    consented = true;
    PlatformMessageSender::Instance().SdkInitialize("");
  }
  void OnLogin(const std::string& message) {
    // Account "77" on channel 3 gives "77_3". The configuration is dereferenced without a check,
    // so the login may only finish after it has loaded. A run of this handler leaves at least
    // "_3", never an empty id.
    GameInstance::Instance().userId =
        XiaoMiPlatformData::GetAccount(message) + "_" + std::to_string(GameMain::gameConfigData->channelId);
  }

  // Every activity method the game called, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    // The arguments are dropped: the tests compare only which methods were called and in what
    // order.
    for (const auto& [method, argument] : sdk->GetRecord().calls) {
      methods.push_back(method);
    }
    return methods;
  }

  // Through the login screen into the game, with the platform module open.
  void EnterGame() {
    loop.RunFor(0.2);
    ASSERT_TRUE(consented);
    GameModuleManager::Instance().GetOpenModule<PlatformModule>();
    PlatformMessageSender::Instance().SdkLogin("");
    loop.RunFor(0.2);
    // The login answer arrives during the run above and OnLogin fills the id. It must be there
    // before EnterGame, which passes it on to the SDK's record.
    ASSERT_EQ(GameInstance::Instance().userId, "77_3");
    GameInstance::Instance().EnterGame();
  }

  TempFolder streaming;
  Engine::MainLoop loop;
  std::shared_ptr<Engine::SimulatedSdk> sdk = std::make_shared<Engine::SimulatedSdk>();
  bool consented = false;
};

TEST_F(SimulatedSdkFlowTest, FromTheConfigurationThroughConsentAndLoginToARewardInTheBag) {
  loop.RunFor(0.2);
  ASSERT_NE(GameMain::gameConfigData, nullptr);
  EXPECT_TRUE(PlatformMessageSender::Instance().CanSend());
  EXPECT_EQ(sdk->GetRecord().receiverName, "PlatformMessageReceiver");
  EXPECT_TRUE(consented);
  EXPECT_TRUE(sdk->GetRecord().initialized);
  EXPECT_EQ(Methods(),
            (std::vector<std::string>{"SdkSetReceiverName", "SdkConsentAgreement", "SdkInitialize"}))
      << "the receiver is named before the consent message";

  EnterGame();
  EXPECT_EQ(sdk->GetRecord().userId, "77_3");
  EXPECT_EQ(sdk->GetRecord().enterGameCount, 1);
  const std::vector<std::string> methods = Methods();
  // Guards end() - 2 below, which is invalid on a shorter list. Only the last two calls are
  // compared, as the login comes before them.
  ASSERT_GE(methods.size(), 2U);
  EXPECT_EQ((std::vector<std::string>{methods.end() - 2, methods.end()}),
            (std::vector<std::string>{"SdkSetUserData", "SdkEnterGame"}));

  // The battle screen's diamond button.
  const int64_t diamonds = DataMediator::GetNormalItemCount(GameDefine::diamondId);
  PlatformModule::ShowRewardVideo(PlayerModule::RewardDiamond, "", 0);
  EXPECT_EQ(tips.size(), 1U) << "the player is told the video is loading";
  // Long enough for the simulated video to load, play and pay out.
  loop.RunFor(2.0);
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::diamondId), diamonds + 5)
      << "level 1 pays 5 diamonds a video";
  EXPECT_EQ(awards.size(), 1U);
  EXPECT_EQ(sdk->GetRecord().shownRewardTypes, std::vector<int32_t>{10});
  ASSERT_EQ(sdk->GetRecord().loadRequests.size(), 1U);
  EXPECT_EQ(sdk->GetRecord().loadRequests[0].userId, "77_3");
  EXPECT_EQ(GameModuleManager::Instance().GetModule<PlatformModule>()->GetModuleData().adState,
            AdState::Idle);
}

TEST_F(SimulatedSdkFlowTest, SkippedAndFailedVideosPayNothing) {
  EnterGame();
  const int64_t stamina = DataMediator::GetNormalItemCount(GameDefine::powerId);
  PlatformModule& platform = *GameModuleManager::Instance().GetModule<PlatformModule>();

  // The options are changed before the request, so that the video asked for next ends this way.
  sdk->GetOptions().videoOutcome = Engine::SimulatedSdk::VideoOutcome::Skip;
  PlatformModule::ShowRewardVideo(PlayerModule::RewardTili, "", 0);
  loop.RunFor(2.0);
  EXPECT_EQ(platform.GetModuleData().adState, AdState::Idle) << "the skipped video was closed";

  sdk->GetOptions().videoOutcome = Engine::SimulatedSdk::VideoOutcome::Fail;
  PlatformModule::ShowRewardVideo(PlayerModule::RewardTili, "", 0);
  loop.RunFor(2.0);
  EXPECT_EQ(platform.GetModuleData().adState, AdState::Showing) << "a failed video is not handled";
  EXPECT_EQ(DataMediator::GetNormalItemCount(GameDefine::powerId), stamina);
  // Both videos really were shown, so the unchanged stamina is not down to a request that never
  // reached the SDK.
  EXPECT_EQ(sdk->GetRecord().shownRewardTypes, (std::vector<int32_t>{20, 20}));
}

// EnterGame is not used here because it asserts the id "77_3". An id that is still empty means
// OnLogin never built one.
TEST_F(SimulatedSdkFlowTest, ACancelledLoginLeavesTheUserUnknown) {
  sdk->GetOptions().loginSucceeds = false;
  loop.RunFor(0.2);
  PlatformMessageSender::Instance().SdkLogin("");
  loop.RunFor(0.2);
  EXPECT_EQ(GameInstance::Instance().userId, "");
}

} // namespace
