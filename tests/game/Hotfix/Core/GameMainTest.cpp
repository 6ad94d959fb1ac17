/*
 * Drives GameMain's start-up on an engine main loop, a frame at a time, and checks which steps
 * fall in which frame. A test writes or leaves out GameConfig.txt in a temporary streaming-assets
 * folder, creates the GameMain object and steps the loop. The screen callbacks and the config
 * event append to one list, so a single comparison covers both what ran and in what order. The
 * configuration and screens are static members of GameMain, so the fixture clears them after each
 * test.
 */
#include "game/Hotfix/Core/GameMain.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"
#include "game/Package/AssetManager/Tarn.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* ValidConfig =
    R"({"channelId": 5, "useSdk": false, "rootWebUrl": "https://web.example/"})";

// A start scene with a GameMain object over a streaming-assets folder of the test's own.
class GameMainTest : public ::testing::Test {
protected:
  // Runs before a GameMain exists, because its first frames already use the folder and the
  // screens. The lambdas and the event entry hold this fixture's address, so TearDown has to take
  // them out again.
  void SetUp() override {
    Engine::Application::SetStreamingAssetsPath(streaming.Path());
    GameMain::gameConfigData.reset();
    GameMain::startupScreens.showLogoView = [this] { calls.emplace_back("show logo"); };
    GameMain::startupScreens.showAgreementIfNeeded = [this] { calls.emplace_back("show agreement"); };
    GameMain::startupScreens.playLogo = [this] { calls.emplace_back("play logo"); };
    GameEvent::OnGameConfigLoadedEvent.Add({this, &GameMainTest::OnConfigLoaded});
  }
  void TearDown() override {
    // Removal names the same object and method pair as the Add; an entry left behind would call
    // into a destroyed fixture.
    GameEvent::OnGameConfigLoadedEvent.Remove({this, &GameMainTest::OnConfigLoaded});
    GameMain::startupScreens = {};
    GameMain::gameConfigData.reset();
    Engine::Application::SetStreamingAssetsPath({});
  }

  // The pointer comparison requires the configuration to be stored in GameMain before the event is
  // raised, so listeners may read either one.
  void OnConfigLoaded(const GameConfigData* data) {
    calls.emplace_back("config event");
    EXPECT_EQ(data, GameMain::gameConfigData.get());
  }

  // The flag is set after AddComponent, which is early enough because the agreement is shown from
  // a frame step and not during creation.
  GameMain* MakeGameMain(bool hasUserAgreement) {
    Engine::GameObject* object = loop.GetScene().CreateGameObject("GameMain");
    GameMain* gameMain = object->AddComponent<GameMain>();
    gameMain->hasUserAgreement = hasUserAgreement;
    return gameMain;
  }
  void WriteConfig(const std::string& text) {
    TempFolder::WriteText(streaming.Path() / "GameConfig.txt", text);
  }

  TempFolder streaming{" 资源"}; // a space and Chinese letters in the folder name
  // Members are destroyed in reverse order: calls, then the loop with its scene, then the folder.
  // TearDown has cleared the callbacks by then, so nothing can append to the dead list through
  // them.
  Engine::MainLoop loop;
  std::vector<std::string> calls;
};

TEST_F(GameMainTest, CreationTakesTheMainThreadAndTheApplicationSettings) {
  // These three values differ from the expected ones, so the checks pass only if creating GameMain
  // really changes them.
  Engine::Application::SetRunInBackground(false);
  Engine::Application::SetTargetFrameRate(30);
  Engine::Application::SetSleepTimeout(15);
  // Makes a worker thread the context's main thread first, so that IsMainThread below proves
  // creation took the role over. The join keeps the two from overlapping.
  std::thread([] { MainThreadSynchronizationContext::Instance().Initialize(); }).join();

  GameMain* gameMain = MakeGameMain(false);
  EXPECT_EQ(GameMain::instance.Get(), gameMain);
  EXPECT_TRUE(MainThreadSynchronizationContext::Instance().IsMainThread());
  EXPECT_TRUE(Engine::Application::RunInBackground());
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(Engine::Application::SleepTimeout(), Engine::Application::NeverSleep);
  EXPECT_TRUE(calls.empty()) << "the first-frame step waits for the first frame";

  Engine::GameObject::Destroy(&gameMain->gameObject());
  loop.StepOneFrame();
  EXPECT_EQ(GameMain::instance.Get(), nullptr) << "the instance handle reads null once the object is gone";
}

TEST_F(GameMainTest, ConfigurationLoadsRaisesItsEventAndPlaysTheLogo) {
  WriteConfig(ValidConfig);
  GameMain* gameMain = MakeGameMain(false);
  // The first frame shows the logo view and sends the request; the answer is taken in the second,
  // which raises the event and then plays the logo.
  loop.StepOneFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"show logo"}));
  EXPECT_EQ(gameMain->GetConfigState(), GameMain::ConfigState::Requesting);
  loop.StepOneFrame();
  ASSERT_EQ(gameMain->GetConfigState(), GameMain::ConfigState::Loaded) << gameMain->GetConfigError();
  ASSERT_NE(GameMain::gameConfigData, nullptr);
  EXPECT_EQ(GameMain::gameConfigData->channelId, 5);
  EXPECT_EQ(GameMain::gameConfigData->GetNoticeUrl(), "https://web.example/");
  EXPECT_EQ(calls, (std::vector<std::string>{"show logo", "config event", "play logo"}));
  loop.RunFrames(5);
  EXPECT_EQ(calls.size(), 3U) << "loaded once";
}

// Consent is never given here, so three frames load the configuration and raise the event, yet
// "play logo" stays absent: the agreement holds back only the logo.
TEST_F(GameMainTest, WithAnAgreementTheLogoWaitsForConsent) {
  WriteConfig(ValidConfig);
  MakeGameMain(true);
  loop.RunFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"show logo", "show agreement", "config event"}));
}

TEST_F(GameMainTest, ConfigurationThatDoesNotLoadIsLoggedAndStartUpStops) {
  struct Case {
    const char* name;
    const char* text; // null: no file at all
    std::vector<std::string> errorParts;
  };
  const std::vector<Case> cases = {
      {"missing", nullptr, {}},
      {"malformed", "{\"useSdk\": false,\n \"channelId\": }", {"GameConfig.txt", "line 2"}},
      {"not an object", "[]", {"GameConfig.txt", "JSON object"}},
  };
  for (const Case& c : cases) {
    // Clears the previous case's file; removing one that does not exist is no error, so the first
    // case passes through here too.
    std::filesystem::remove(streaming.Path() / "GameConfig.txt");
    if (c.text != nullptr) {
      WriteConfig(c.text);
    }
    calls.clear();
    // A new capture for each case keeps an error logged by an earlier case from satisfying the
    // check.
    Engine::Log::Capture capture;
    GameMain* gameMain = MakeGameMain(false);
    loop.RunFrames(3);
    EXPECT_EQ(gameMain->GetConfigState(), GameMain::ConfigState::Failed) << c.name;
    EXPECT_EQ(GameMain::gameConfigData, nullptr) << c.name;
    EXPECT_EQ(calls, (std::vector<std::string>{"show logo"})) << c.name << ": no event, no logo";
    ASSERT_FALSE(gameMain->GetConfigError().empty()) << c.name;
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, gameMain->GetConfigError())) << c.name;
    for (const std::string& part : c.errorParts) {
      EXPECT_NE(gameMain->GetConfigError().find(part), std::string::npos) << gameMain->GetConfigError();
    }
    Engine::GameObject::Destroy(&gameMain->gameObject());
    loop.StepOneFrame();
  }
}

// One frame leaves the request outstanding, as the loading test shows. The three frames after
// Destroy give the answer time to arrive, and it must neither store a configuration nor raise the
// event.
TEST_F(GameMainTest, ObjectDestroyedBeforeTheAnswerTakesNoConfiguration) {
  WriteConfig(ValidConfig);
  GameMain* gameMain = MakeGameMain(false);
  loop.StepOneFrame(); // request sent
  Engine::GameObject::Destroy(&gameMain->gameObject());
  loop.RunFrames(3);
  EXPECT_EQ(GameMain::gameConfigData, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"show logo"}));
}

TEST_F(GameMainTest, FrameStepAdvancesTimerThenAssetManagerThenMainThreadQueue) {
  WriteConfig(ValidConfig);
  MakeGameMain(false);
  // Two frames finish the configuration load, so the measured frame holds only the three callbacks
  // queued below.
  loop.RunFrames(2);

  std::vector<std::string> order;
  std::shared_ptr<IntervalTimerTask> task =
      Timer::Instance().CreateIntervalTask(0.0F, 1, 0.0F, [&] { order.emplace_back("timer"); });
  Tarn::Instance().AddSceneAsyncTask(
      {[] { return 1.0F; }, nullptr, [&] { order.emplace_back("asset manager"); }});
  // Posting from another thread puts the callback in the queue, and the join ensures it is there
  // before the frame starts and that order is not touched by two threads at once.
  std::thread([&] {
    MainThreadSynchronizationContext::Instance().Post([&] { order.emplace_back("queue"); });
  }).join();
  loop.StepOneFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "asset manager", "queue"}));
}

} // namespace
