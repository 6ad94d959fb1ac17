/*
 * Drives the platform module through its reward-video flow and checks its state, the calls sent to
 * the activity, the tips shown and what is paid out. Presses enter through LoadAd, ShowAd or
 * ShowRewardVideo, while the platform's answers are imitated by invoking the receiver's static
 * events, so no receiver object or loop frame is involved. Requests end up in the recording
 * activity and rewards in the item counts. ResetModules lets one test go through several fresh
 * modules.
 */
#include "game/Hotfix/Platform/PlatformModule.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"
#include "tests/game/Hotfix/Platform/RecordingAndroidSide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Call = RecordingAndroidSide::Call;

// The user id and the screen size are those set in SetUp. The reward fields stay at 0 and ""
// whichever reward was pressed, because the type travels only in the show request.
constexpr const char* LoadRequest =
    R"({"userId":"77_3","viewWidth":2340,"viewHeight":1080,"rewardType":0,"rewardName":"","rewardCount":0})";
constexpr const char* AdLoadingText = "视频正在加载，请稍候再试"; // the shipped "AdLoading" text

Call Load() {
  return {"SdkLoadVideo", LoadRequest};
}
// The number is that of the reward: 10 for Diamond and 20 for Tili. Show(20) gives
// {"rewardType":20}.
Call Show(int rewardType) {
  return {"SdkShowVideo", R"({"rewardType":)" + std::to_string(rewardType) + "}"};
}

// The open platform module with the SDK on, over an activity that records its calls; the player
// plays as "77_3" on a 2340 × 1080 screen. Level 1 pays 5 diamonds or 42 stamina a video.
class PlatformModuleTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // An award cell such as "0,1,5" comes back in the awards as {0, 1, 5}, whose last number is
    // the amount: 5 diamonds here, and 42 stamina from "0,3,42".
    LoadTable(PlayerTable::instance(), "Player",
              {R"(["", "NextLevelExp", "Property", "TiLiAward", "DiamondAward", "DailyAward"])",
               R"(["1", "100", "10,300", "0,3,42", "0,1,5", ""])"});
    Engine::AndroidBridge::SetBackend(side);
    PlatformMessageSender& sender = PlatformMessageSender::Instance();
    // Reset comes before Initialize, which acts only once, and the backend is set before both,
    // because Initialize looks for the activity in it.
    sender.Reset();
    sender.SetUseSdk(true);
    sender.Initialize();
    GameInstance::Instance().userId = "77_3";
    Engine::Application::SetScreenSize(2340, 1080);
  }
  // The base goes down first, while the sender and the backend are still there. The user id and
  // the screen size are global as well, so they are put back for later tests.
  void TearDown() override {
    ModuleFixture::TearDown();
    PlatformMessageSender::Instance().Reset();
    Engine::AndroidBridge::SetBackend(nullptr);
    GameInstance::Instance().userId.clear();
    Engine::Application::SetScreenSize(1920, 1080);
  }

  // The first call opens the module and hooks it to the events; after ResetModules the next call
  // opens a new one. A bare "Platform();" in a test is there for that effect.
  PlatformModule& Platform() { return Module<PlatformModule>(); }
  AdState State() { return Platform().GetModuleData().adState; }
  int64_t Diamonds() { return DataMediator::GetNormalItemCount(GameDefine::diamondId); }
  int64_t Stamina() { return DataMediator::GetNormalItemCount(GameDefine::powerId); }

  static void Cached() { PlatformMessageReceiver::OnVideoCachedEvent.Invoke("cached"); }
  static void Reward() { PlatformMessageReceiver::OnRewardArrivedEvent.Invoke("reward"); }
  static void Closed() { PlatformMessageReceiver::OnVideoClosedEvent.Invoke("closed"); }

  std::shared_ptr<RecordingAndroidSide> side = std::make_shared<RecordingAndroidSide>();
};

// The first press finds the module Idle, so it loads a video, shows the tip and moves to Showing.
// The second press sends the show request at once, although no cached answer has arrived.
TEST_F(PlatformModuleTest, TwoPressesBeforeTheVideoIsCachedLoadThenShowAtOnce) {
  Platform().ShowAd(RewardType::Tili, "", 0);
  EXPECT_EQ(State(), AdState::Showing);
  EXPECT_EQ(side->TakeCalls(), std::vector<Call>{Load()});
  EXPECT_EQ(tips, std::vector<std::string>{AdLoadingText});

  Platform().ShowAd(RewardType::Tili, "", 0);
  EXPECT_EQ(State(), AdState::Showing);
  EXPECT_EQ(side->TakeCalls(), std::vector<Call>{Show(20)});
  EXPECT_EQ(tips.size(), 1U) << "no tip for a show request";
}

// Showing means that the player has asked for a video, even if it is still loading. A cached
// answer in that state therefore sends the show request by itself, while in Loading it only moves
// the state to Cached. Showing from Cached leaves the state at Cached, and a close leads back to
// Idle from each of the three other states.
TEST_F(PlatformModuleTest, EveryStateMovesAsTheAdvertisementRulesSay) {
  enum class Step { LoadAd, ShowAd, Cached, Closed, Reward, Error, Skipped };
  struct Case {
    std::vector<Step> before; // brings the module to the state under test
    AdState from;
    Step step;
    AdState to;
    std::vector<Call> sent;
    size_t newTips;
  };
  const std::vector<Case> cases = {
      {{}, AdState::Idle, Step::LoadAd, AdState::Loading, {Load()}, 0},
      {{}, AdState::Idle, Step::ShowAd, AdState::Showing, {Load()}, 1},
      {{}, AdState::Idle, Step::Cached, AdState::Idle, {}, 0},
      {{Step::LoadAd}, AdState::Loading, Step::ShowAd, AdState::Showing, {}, 1},
      {{Step::LoadAd}, AdState::Loading, Step::Cached, AdState::Cached, {}, 0},
      {{Step::LoadAd}, AdState::Loading, Step::LoadAd, AdState::Loading, {Load()}, 0},
      {{Step::LoadAd, Step::Cached}, AdState::Cached, Step::ShowAd, AdState::Cached, {Show(10)}, 0},
      {{Step::LoadAd, Step::Cached}, AdState::Cached, Step::LoadAd, AdState::Cached, {Load()}, 0},
      {{Step::ShowAd}, AdState::Showing, Step::Cached, AdState::Showing, {Show(10)}, 0},
      {{Step::ShowAd}, AdState::Showing, Step::ShowAd, AdState::Showing, {Show(10)}, 0},
      {{Step::ShowAd, Step::Cached}, AdState::Showing, Step::Reward, AdState::Showing, {}, 0},
      {{Step::ShowAd, Step::Cached}, AdState::Showing, Step::Error, AdState::Showing, {}, 0},
      {{Step::ShowAd, Step::Cached}, AdState::Showing, Step::Skipped, AdState::Showing, {}, 0},
      {{Step::LoadAd}, AdState::Loading, Step::Closed, AdState::Idle, {}, 0},
      {{Step::LoadAd, Step::Cached}, AdState::Cached, Step::Closed, AdState::Idle, {}, 0},
      {{Step::ShowAd}, AdState::Showing, Step::Closed, AdState::Idle, {}, 0},
  };
  // ShowAd uses the diamond reward throughout, which is why the table expects Show(10).
  auto run = [this](Step step) {
    switch (step) {
    case Step::LoadAd: Platform().LoadAd(); break;
    case Step::ShowAd: Platform().ShowAd(RewardType::Diamond, "", 0); break;
    case Step::Cached: Cached(); break;
    case Step::Closed: Closed(); break;
    case Step::Reward: Reward(); break;
    case Step::Error: PlatformMessageReceiver::OnVideoErrorEvent.Invoke("error"); break;
    case Step::Skipped: PlatformMessageReceiver::OnSkippedVideoEvent.Invoke("skipped"); break;
    }
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    ResetModules(); // a fresh module starts Idle
    for (const Step step : c.before) {
      run(step);
    }
    // This check also opens the module when the case has no steps before it. Without that, a
    // platform answer as the first step would reach no handler.
    ASSERT_EQ(State(), c.from) << "case " << i;
    // Drops the calls made on the way to the starting state. For ShowAd followed by Cached, the
    // load request is thrown away here and only the show request is compared.
    side->TakeCalls();
    // Tips from the preparing steps stay in the list, so the difference is compared and not the
    // total.
    const size_t tipsBefore = tips.size();
    run(c.step);
    EXPECT_EQ(State(), c.to) << "case " << i;
    EXPECT_EQ(side->TakeCalls(), c.sent) << "case " << i;
    EXPECT_EQ(tips.size() - tipsBefore, c.newTips) << "case " << i;
  }
}

TEST_F(PlatformModuleTest, ACompletedVideoPaysItsRewardOnceIntoTheBag) {
  Platform().ShowAd(RewardType::Diamond, "", 0);
  // The module is already Showing, so the cached answer alone triggers the show request.
  Cached();
  EXPECT_EQ(side->TakeCalls(), (std::vector<Call>{Load(), Show(10)}));
  Engine::Log::Capture capture;
  Reward();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "InEngine-OnRewardArrived: reward"));
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(awards, (std::vector<std::vector<TypeItemData>>{{{0, 1, 5}}}));

  // The first reward used up the shown video, so the second only leaves a warning and the count
  // stays at 5.
  Reward(); // the platform repeats itself
  EXPECT_EQ(Diamonds(), 5) << "one video pays once";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no video shown since the last reward"));
  Closed();
  EXPECT_EQ(State(), AdState::Idle);

  // The next press loads a new video and pays again.
  Platform().ShowAd(RewardType::Diamond, "", 0);
  // The close above led back to Idle, so this is a full new round: a load, then a show, which
  // allows one more reward. The total becomes 5 + 5 = 10.
  Cached();
  Reward();
  EXPECT_EQ(Diamonds(), 10);
}

TEST_F(PlatformModuleTest, TheRewardIsThatOfTheLastPress) {
  Platform().ShowAd(RewardType::Diamond, "", 0);
  // The second press replaces the diamond reward by stamina, and the single reward then pays 42
  // stamina and no diamonds.
  Platform().ShowAd(RewardType::Tili, "", 0);
  Cached();
  Reward();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Stamina(), 42);

  int revives = 0;
  // A revive reward goes through this callback and not into the bag, so the counter rises to 1
  // while stamina stays at 42.
  GamePlayBridge::SetReviveHeroQuickly([&revives] { ++revives; });
  RecordingHero hero;
  GamePlayBridge::SetHero(&hero);
  // Ends the stamina video, so that the revive press starts again from Idle.
  Closed();
  Platform().ShowAd(RewardType::Revive, "", 0);
  Cached();
  Reward();
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(Stamina(), 42);
}

TEST_F(PlatformModuleTest, ARewardWithoutAShownVideoPaysNothing) {
  // Comes before the module is opened, so nothing listens. The second reward meets an open module
  // whose video is cached but was never shown, and that pays nothing either.
  Reward();
  Platform().LoadAd();
  Cached();
  Reward();
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Stamina(), 0);
  EXPECT_TRUE(awards.empty());
}

TEST_F(PlatformModuleTest, AFailedOrSkippedVideoLeavesTheStateSoTheNextPressShowsAtOnce) {
  for (MulticastEvent<const std::string&>* unhandled :
       {&PlatformMessageReceiver::OnVideoErrorEvent, &PlatformMessageReceiver::OnSkippedVideoEvent}) {
    ResetModules();
    Platform().ShowAd(RewardType::Tili, "", 0);
    Cached();
    // Forgets the load and the first show, so that only the calls of the second press are compared
    // below.
    side->TakeCalls();
    unhandled->Invoke("no");
    EXPECT_EQ(State(), AdState::Showing);
    // The state is still Showing, so this press sends a show request without a new load.
    Platform().ShowAd(RewardType::Tili, "", 0);
    EXPECT_EQ(side->TakeCalls(), std::vector<Call>{Show(20)});
  }
  EXPECT_EQ(Stamina(), 0);
}

TEST_F(PlatformModuleTest, EnteringTheGameSendsTheUserDataBeforeTheEnterGameMessage) {
  // Opens the module, which has to be listening before the event is raised. The list comparison
  // below also checks the order of the two calls.
  Platform();
  GameEvent::TriggerEnterGameEvent();
  EXPECT_EQ(side->TakeCalls(),
            (std::vector<Call>{{"SdkSetUserData", R"({"userId":"77_3"})"}, {"SdkEnterGame", ""}}));
}

TEST_F(PlatformModuleTest, AClosedModuleHearsNothingAndTheButtonsNeedAnOpenModule) {
  // Taken before the module opens, so that other handlers on these two events do not disturb the
  // comparison.
  const size_t cachedHandlers = PlatformMessageReceiver::OnVideoCachedEvent.Count();
  const size_t enterHandlers = GameEvent::OnEnterGameEvent.Count();
  Platform();
  EXPECT_EQ(PlatformMessageReceiver::OnVideoCachedEvent.Count(), cachedHandlers + 1);
  ResetModules();
  EXPECT_EQ(PlatformMessageReceiver::OnVideoLoadedEvent.Count(), 0U);
  EXPECT_EQ(PlatformMessageReceiver::OnVideoCachedEvent.Count(), cachedHandlers);
  EXPECT_EQ(PlatformMessageReceiver::OnRewardArrivedEvent.Count(), 0U);
  EXPECT_EQ(PlatformMessageReceiver::OnVideoClosedEvent.Count(), 0U);
  EXPECT_EQ(GameEvent::OnEnterGameEvent.Count(), enterHandlers);

  // The static entry point takes the reward as a plain number. Without an open module it returns
  // without opening one; with one open, 30 arrives as RewardType::Revive.
  PlatformModule::ShowRewardVideo(10, "", 0);
  EXPECT_TRUE(side->TakeCalls().empty()) << "no module, no video";
  EXPECT_EQ(GameModuleManager::Instance().GetModule<PlatformModule>(), nullptr)
      << "the button does not open it";

  Platform();
  PlatformModule::ShowRewardVideo(30, "", 0);
  EXPECT_EQ(side->TakeCalls(), std::vector<Call>{Load()});
  EXPECT_EQ(Platform().GetModuleData().rewardType, RewardType::Revive);
}

TEST_F(PlatformModuleTest, WithoutTheSdkNoVideoIsAskedFor) {
  PlatformMessageSender::Instance().SetUseSdk(false);
  Platform().ShowAd(RewardType::Diamond, "", 0);
  // The states move on although the sender is silent: this press finds the module Showing and asks
  // for a show, which gives no tip. The total therefore stays at one.
  Platform().ShowAd(RewardType::Diamond, "", 0);
  GameEvent::TriggerEnterGameEvent();
  EXPECT_TRUE(side->TakeCalls().empty());
  EXPECT_EQ(tips.size(), 1U) << "the player is still told the video is loading";
}

} // namespace
