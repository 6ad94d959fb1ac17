/*
 * Runs a main loop on a virtual clock with an animator and two tweens on one object, first at time
 * scale 0 and then at 1. Callbacks write into local variables, which are checked after each batch
 * of frames. The paused batch has to come first, since its checks expect scaled time not to have
 * moved anything yet.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Animation runs in the main loop's Animation phase on scaled time: a paused game (time
// scale 0) holds every animation and tween, unless a tween asks for unscaled time.
TEST(AnimationInTheLoop, AdvancesEachFrameOnScaledTime) {
  // Each frame lasts 1/60 s of virtual time, so 60 frames make one second however fast the test
  // runs.
  Engine::MainLoop loop(Engine::MainLoop::Clock::Virtual, 1 / 60.0);
  auto* object = loop.GetScene().CreateGameObject("Model");
  auto* animator = object->AddComponent<Engine::Animator>();
  Engine::AnimationClip clip;
  clip.name = "Attack";
  clip.frames = {"a0", "a1", "a2", "a3", "a4", "a5"};
  clip.frameRate = 12;
  // Frame 3 at 12 frames per second is reached after 0.25 s, or 15 loop frames, so the 20 frames
  // run below pass it once.
  clip.events = {{3, Engine::AnimationEventChannel::Frame, "Attack"}};
  animator->AddClip(clip);
  // The state and its clip have different names; Play below is given the state's.
  animator->AddState("Attack2", "Attack");
  std::vector<std::string> heard;
  animator->AddEventListener(
      [&](Engine::AnimationEventChannel, const std::string& p) { heard.push_back(p); });
  float scaled = 0, unscaled = 0;
  Engine::Tween::ValueTo(object,
                         Engine::TweenArgs()
                             .Set("time", 10.0)
                             .Set("easetype", "linear")
                             .Set("onupdate", std::function<void(float)>([&](float v) { scaled = v; })));
  Engine::Tween::ValueTo(object,
                         Engine::TweenArgs()
                             .Set("time", 10.0)
                             .Set("easetype", "linear")
                             .Set("ignoretimescale", true)
                             .Set("onupdate", std::function<void(float)>([&](float v) { unscaled = v; })));

  Engine::Time::SetTimeScale(0);
  animator->Play("Attack2");
  loop.RunFrames(60);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(animator->CurrentFrame(), 0);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.1F, 0.01F); // one second of ten

  Engine::Time::SetTimeScale(1);
  loop.RunFrames(20);
  EXPECT_EQ(heard, (std::vector<std::string>{"Attack"}));
  EXPECT_NEAR(scaled, 20 / 600.0F, 0.005F);
  // Both tweens last ten seconds and are still running, and their callbacks refer to locals that
  // end with this test.
  Engine::Tween::StopAll();
}

} // namespace
