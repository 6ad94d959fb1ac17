/*
 * Drives the scene switcher against a fake loading view and checks the order of events around a
 * scene change. The fake writes down each call it gets and holds the listener the switcher hands
 * it, so a test decides with FinishMove when the view reaches its target. The fixture's callbacks
 * add scene changes and finish events to one list, which makes their order comparable. A change
 * therefore runs in two halves: ChangeScene does its work at once, and the finish event waits for
 * FinishMove.
 */
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"

#include "engine/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A loading view that records what it was asked and reports its arrival when told to finish its move.
class RecordingLoadingScreen : public SceneLoadingScreen {
public:
  std::vector<std::string> calls;
  bool hasView = false;
  // Starts below any real percentage, so a recorded -100 means that no target was ever set.
  float targetPercent = -1.0F;
  std::function<void()> listener;

  void ShowLoadingView() override {
    hasView = true;
    calls.push_back("show");
  }
  void RemoveLoadingView() override {
    hasView = false;
    calls.push_back("remove");
  }
  bool HasLoadingView() const override { return hasView; }
  void SetTargetPercent(float percent) override {
    targetPercent = percent;
    calls.push_back("target " + std::to_string(static_cast<int>(percent * 100.0F)));
  }
  void SetLoadingText(const std::string& text) override { calls.push_back("text " + text); }
  void SetLoadFinishedListener(std::function<void()> l) override { listener = std::move(l); }
  // The view's fill has arrived at its target.
  void FinishMove() {
    if (listener) {
      listener();
    }
  }
};

struct SwitcherFixture : ::testing::Test {
  RecordingLoadingScreen screen; // outlives the loop and its switcher
  Engine::MainLoop loop;
  // Built from loop, so it must stay declared after it. The scene owns the component, and this
  // pointer is good while loop lives.
  SceneSwitcher* switcher = loop.GetScene().CreateGameObject("SceneSwitcher")->AddComponent<SceneSwitcher>();
  std::vector<std::string> order;
  int finished = 0;

  void SetUp() override {
    switcher->SetLoadingScreen(&screen);
    switcher->SetSceneChanger([this](int32_t sceneId) {
      // Notes the target at the moment of the change, which places the change between two target
      // calls: "change 2 at 0" means it ran after target 0 and before target 100.
      order.push_back("change " + std::to_string(sceneId) + " at " +
                      std::to_string(static_cast<int>(screen.targetPercent * 100.0F)));
    });
    switcher->OnChangedSceneFinishedEvent = [this] {
      ++finished;
      order.push_back(screen.hasView ? "finished with view" : "finished without view");
    };
  }
};

TEST_F(SwitcherFixture, AChangeRunsUnderTheLoadingViewAndFinishesOnlyAtFullProgress) {
  switcher->ChangeScene(2);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"show", "target 0", "target 100"}));
  ASSERT_EQ(order, (std::vector<std::string>{"change 2 at 0"}));
  EXPECT_EQ(finished, 0) << "nothing is announced before the view has shown 100 %";
  EXPECT_TRUE(screen.hasView);

  screen.FinishMove();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(order.back(), "finished with view") << "the event goes out before the view is closed";
  EXPECT_FALSE(screen.hasView);
  EXPECT_FALSE(screen.listener) << "the switcher stops listening when it closes the view";
}

TEST_F(SwitcherFixture, AViewArrivingBeforeFullProgressAnnouncesNothing) {
  screen.ShowLoadingView();
  switcher->ShowLoadingView();
  // No scene change has run, so progress is 0 and the view's arrival must not count as the end of
  // loading.
  switcher->UpdateLoadingPercent(); // 0 %
  screen.FinishMove();
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(screen.hasView);
}

TEST_F(SwitcherFixture, GoingHomeWhileAtHomeStillShowsAndRemovesTheView) {
  switcher->GoHome(0);
  switcher->GoHome(0);
  EXPECT_EQ(order[0], "change 0 at 0");
  // The first GoHome has already moved the target on to 100 %, so a 0 here shows that the second
  // one resets it before changing the scene.
  EXPECT_EQ(order[1], "change 0 at 0")
      << "the game mode decides that nothing changes; the screen still shows";
  screen.FinishMove();
  // Two requests share one view, and its single arrival gives a single event.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen.hasView);
}

TEST_F(SwitcherFixture, WithoutALoadingViewTheSceneStillChangesAndNothingIsAnnounced) {
  switcher->SetLoadingScreen(nullptr);
  switcher->ChangeScene(1);
  switcher->SetLoadingDescription("ignored");
  switcher->CheckLoadFinish(); // even at 100 % there is no view to close
  // The screen was detached before the change, so its target is still the initial -1, written as
  // -100.
  EXPECT_EQ(order.front(), "change 1 at -100");
  EXPECT_EQ(switcher->GetLoadingPercent(), 1.0F);
}

TEST_F(SwitcherFixture, LoadTasksQueueInOrderWithTheirObjects) {
  switcher->AddLoadAssetTask(
      "map", [](const std::any&) {}, 7);
  switcher->AddLoadAssetTask(
      "music", [](const std::any&) {}, std::string("x"));
  ASSERT_EQ(switcher->GetLoadTaskList().size(), 2U);
  EXPECT_EQ(switcher->GetLoadTaskList()[0]->description, "map");
  // any_cast needs the exact stored type: the literal 7 is kept as an int, and asking for another
  // integer type would throw.
  EXPECT_EQ(std::any_cast<int>(switcher->GetLoadTaskList()[0]->customObject), 7);
  EXPECT_FALSE(switcher->GetLoadTaskList()[1]->isFinished);
  EXPECT_EQ(SceneSwitcher::Instance(), switcher);
}

TEST(SceneSwitcherLifetime, AViewFinishingAfterTheSwitcherIsGoneIsHarmless) {
  RecordingLoadingScreen screen;
  {
    // The inner scope destroys the loop, and the switcher with it, while the screen lives on.
    Engine::MainLoop loop;
    SceneSwitcher* switcher =
        loop.GetScene().CreateGameObject("SceneSwitcher")->AddComponent<SceneSwitcher>();
    switcher->SetLoadingScreen(&screen);
    switcher->ChangeScene(1);
  }
  EXPECT_EQ(SceneSwitcher::Instance(), nullptr);
  screen.FinishMove(); // nothing to announce to
  // Still true because nobody is left to call RemoveLoadingView.
  EXPECT_TRUE(screen.hasView);
}

} // namespace
