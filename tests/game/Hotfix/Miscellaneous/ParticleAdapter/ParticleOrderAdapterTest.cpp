/*
 * Checks that particle effects take their sorting order from the canvas above them plus their own
 * relativeOrder. The adapter sits on a holder object and has a list of controllers, one per
 * effect, and the results are read from the particle systems after whole frames of the main loop.
 * A holder without a canvas above it gives a warning instead.
 */
#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderAdapter.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/loop/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderController.h"

#include <gtest/gtest.h>

namespace {

// An interface root canvas, a view canvas under it (numbered 410 by the view manager on the view's
// first frame, after the effects woke) and two effects in the view.
TEST(ParticleOrderAdapter, EffectsDrawAboveTheViewsCanvasOnceTheFrameHasNumberedIt) {
  Engine::MainLoop loop(Engine::MainLoop::Clock::Virtual);
  Engine::GameObject* root = loop.GetScene().CreateGameObject("UiRoot");
  root->AddRectTransform();
  root->AddComponent<Engine::Canvas>();
  Engine::GameObject* view = root->CreateChild("View");
  view->AddRectTransform();
  auto* viewCanvas = view->AddComponent<Engine::Canvas>();
  Engine::GameObject* holder = view->CreateChild("Effects");
  std::vector<Engine::ParticleSystem*> particles;
  auto* adapter = holder->AddComponent<ParticleOrderAdapter>();
  for (const int relative : {1, 5}) {
    Engine::GameObject* effect = holder->CreateChild("Effect");
    // The effect stays inactive until relativeOrder is set, so it is switched on with its order
    // already in place.
    effect->SetActive(false);
    particles.push_back(effect->AddComponent<Engine::ParticleSystem>());
    auto* controller = effect->AddComponent<ParticleOrderController>();
    controller->relativeOrder = relative;
    effect->SetActive(true);
    adapter->controllers.emplace_back(controller);
  }
  // The number arrives only during the Update phase, so an order fixed at creation would miss it.
  // The effects must end at 410 + 1 = 411 and 410 + 5 = 415.
  loop.AddHook(Engine::Phase::Update, [viewCanvas] { viewCanvas->sortingOrder = 410; });
  loop.StepOneFrame();
  loop.StepOneFrame();
  EXPECT_EQ(particles[0]->GetSettings().sortingOrder, 411);
  EXPECT_EQ(particles[1]->GetSettings().sortingOrder, 415);
}

TEST(ParticleOrderAdapter, WithoutACanvasItWarnsWithItsObjectName) {
  Engine::MainLoop loop(Engine::MainLoop::Clock::Virtual);
  // Capturing starts before the component exists, so the warning is caught whether it comes at
  // creation or in one of the two frames.
  Engine::Log::Capture capture;
  loop.GetScene().CreateGameObject("LonelyEffects")->AddComponent<ParticleOrderAdapter>();
  loop.StepOneFrame();
  loop.StepOneFrame();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "LonelyEffects need parent canvas!!"));
}

} // namespace
