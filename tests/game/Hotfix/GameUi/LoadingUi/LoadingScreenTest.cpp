/*
 * Follows the loading screen from a scene change to its removal, and drives the loading bar and
 * the colour cover directly. Timing is checked by running set spans of game time and reading the
 * fill or the alpha at that moment. The fixture also hooks the switcher's finished event and
 * records the fill at each announcement, so a change announced too early shows up as a fill below
 * 1.
 */
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/LoadingUi/Module/LoadingModule.h"
#include "game/Hotfix/GameUi/LoadingUi/View/ColorLoadingView.h"
#include "game/Hotfix/GameUi/LoadingUi/View/LoadingView.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <vector>

namespace loading_screen_test {

// The interface root as the game builds it, which makes LoadingUi the switcher's loading screen.
class LoadingScreen : public view_test::ViewFixture {
protected:
  void SetUp() override {
    // The base set-up comes first, since the hook below needs the switcher to exist.
    ViewFixture::SetUp();
    switcher->OnChangedSceneFinishedEvent = [this] { finishedAtFill.push_back(LastFill()); };
  }
  LoadingModule& Module() { return *GameModuleManager::Instance().GetOpenModule<LoadingModule>(); }
  LoadingView* View() { return Module().GetLoadingView(); }
  // Without a view the answer is -1, which no real fill can be, so an announcement made after the
  // screen was removed is recognisable.
  float LastFill() { return View() != nullptr ? View()->progressImage->FillAmount() : -1.0F; }

  std::vector<float> finishedAtFill; // the fill each time a change was announced finished
};

TEST_F(LoadingScreen, ADoorShowsTheLoadingScreenOverTheChangeUntilItsBarHasFilled) {
  GameMode& mode = EnterPlay();
  mode.Transfer(1, 1); // the town's door to the grassland
  EXPECT_EQ(mode.gameState->sceneId, 1) << "the scene changes at once";
  LoadingView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(IsDrawn(Find(view, "Content/Bar/Fill")));
  EXPECT_EQ(FindComponent<Engine::Text>(view, "Content/Text")->text(),
            Localization::GetText("LoadingUi_Loading"));
  EXPECT_FALSE(Localization::GetText("LoadingUi_Loading").empty());
  EXPECT_EQ(view->SortingOrder(), 900) << "the loading layer, above every screen";
  Run(0.5);
  // The bar needs one second to fill, so half a second gives 0.5. The tolerance of 0.03 allows for
  // nearly two frames at 60 to the second.
  EXPECT_NEAR(view->progressImage->FillAmount(), 0.5F, 0.03F);
  EXPECT_TRUE(finishedAtFill.empty());
  // This makes 1.1 seconds in all, just past the full bar.
  Run(0.6);
  EXPECT_EQ(finishedAtFill, std::vector<float>{1.0F}) << "announced once, with the bar full";
  // The view goes only on a frame after the announcement.
  Frames(1);
  EXPECT_EQ(View(), nullptr);
  EXPECT_FALSE(gameUi->HasView(ViewId::LoadingUi));
}

TEST_F(LoadingScreen, GoingHomeAtHomeAndTheFirstEntryShowItToo) {
  GameMode& mode = EnterPlay();
  GameEvent::TriggerEnterGameEvent(); // what entering the game announces after the game mode opened
  ASSERT_NE(View(), nullptr);
  // 1.2 seconds covers the one-second fill and leaves time for the removal.
  Run(1.2);
  EXPECT_EQ(finishedAtFill.size(), 1U);
  EXPECT_EQ(View(), nullptr);
  mode.GoHome();
  ASSERT_NE(View(), nullptr) << "already at home: the screen still shows";
  Run(1.2);
  EXPECT_EQ(finishedAtFill.size(), 2U);
  EXPECT_FALSE(gameUi->HasView(ViewId::LoadingUi));
}

TEST_F(LoadingScreen, TheScreenTakesEveryTapWhileItShows) {
  EnterPlay();
  switcher->ChangeScene(1);
  ASSERT_NE(View(), nullptr);
  const std::vector<Engine::UiRaycastResult> hits = Engine::UiSystem::RaycastAll({200, 200});
  ASSERT_FALSE(hits.empty());
  // The first hit is the topmost one, so the background lies over everything else at that point
  // and takes the tap.
  EXPECT_EQ(hits.front().gameObject.Get(), Find(View(), "Content/Background"));
}

TEST_F(LoadingScreen, ATargetBelowFullRaisesNothingAndAFullOneRaisesOnce) {
  LoadingView* view = Module().ShowLoadingView();
  ASSERT_NE(view, nullptr);
  int finished = 0;
  view->OnLoadFinishedEvent.AddListener([&] { ++finished; });
  view->SetTargetPercent(0.5F);
  Run(1.2);
  EXPECT_FLOAT_EQ(view->progressImage->FillAmount(), 0.5F);
  // The bar has rested at its target for a while by now; resting there is not the same as
  // finishing.
  EXPECT_EQ(finished, 0);
  view->SetTargetPercent(1.0F);
  Run(0.5);
  // Each new target takes one second from the current fill: halfway from 0.5 to 1.0 is 0.75. At a
  // fixed speed the bar would already be full.
  EXPECT_NEAR(view->progressImage->FillAmount(), 0.75F, 0.02F) << "from where it stood";
  Run(1.0);
  EXPECT_EQ(finished, 1);
  Run(1.0);
  // The bar stays full for another second and must not raise the event again.
  EXPECT_EQ(finished, 1);
  // Shown again, the fill starts from nothing.
  EXPECT_EQ(Module().ShowLoadingView(), view);
  EXPECT_FLOAT_EQ(view->progressImage->FillAmount(), 0.0F);
}

TEST_F(LoadingScreen, TheColourCoverFadesBothWaysAndCanRemoveItself) {
  ColorLoadingView* cover = Module().ShowColorLoadingView();
  ASSERT_NE(cover, nullptr);
  EXPECT_FLOAT_EQ(cover->CurrentColor().a, 0.0F);
  int closed = 0;
  cover->Close([&] { ++closed; });
  Run(1.0);
  // The default fade lasts two seconds, so one second gives half the alpha.
  EXPECT_NEAR(cover->CurrentColor().a, 0.5F, 0.02F);
  EXPECT_EQ(cover->CurrentColor().r, 0.0F);
  Run(1.1);
  EXPECT_FLOAT_EQ(cover->CurrentColor().a, 1.0F);
  EXPECT_EQ(closed, 1);
  Run(0.5);
  EXPECT_EQ(closed, 1) << "the callback runs once";
  cover->OpenCustom(0.5F);
  Run(0.25);
  // The custom time is the length of the whole fade: 0.25 of 0.5 seconds leaves half the alpha.
  // Each frame moves it by about 0.033, hence the wider tolerance.
  EXPECT_NEAR(cover->CurrentColor().a, 0.5F, 0.04F);
  Run(0.3);
  EXPECT_FLOAT_EQ(cover->CurrentColor().a, 0.0F);
  // The cover is made opaque again so that the next opening has something to fade from.
  cover->CloseCustom(0.2F);
  Run(0.3);
  cover->OpenRemoveView();
  Run(0.1);
  // The view must outlive the start of the fade and goes only once the fade is over.
  EXPECT_TRUE(gameUi->HasView(ViewId::ColorLoadingUi));
  Run(0.2);
  Frames(1);
  EXPECT_FALSE(gameUi->HasView(ViewId::ColorLoadingUi));
  EXPECT_EQ(Module().GetColorLoadingView(), nullptr);
}

} // namespace loading_screen_test
