/*
 * Exercises value tweens by advancing the animation system by hand: values over time, callbacks
 * and named messages, cancelling, owner destruction, delay and the choice of clock. A tween
 * belongs to an owner object but is kept outside the fixture, in state reached through static
 * calls, so every test ends by stopping all tweens. Results arrive through callbacks that write
 * into locals, or through a receiver component that records messages.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Tween;
using Engine::TweenArgs;

// Counts the named messages a tween sends, as a model's fade-out receiver would.
class MessageCounter : public Engine::Component, public Engine::TweenReceiver {
public:
  // Keeps messages in order of arrival together with their value, so a test can check the sequence
  // as well as the number.
  void OnTweenMessage(const std::string& message, float value) override {
    messages.push_back({message, value});
  }
  std::vector<std::pair<std::string, float>> messages;
};

class TweenTest : public ::testing::Test {
protected:
  // A tween left running would go on into the next test and call back into locals that no longer
  // exist.
  void TearDown() override { Tween::StopAll(); }
  void Run(float seconds, float step = 1 / 60.0F) {
    // The margin absorbs float rounding in the summed t: 0.5 s in steps of 0.1 must give five
    // steps, not six.
    for (float t = 0; t < seconds - 1e-5F; t += step)
      Engine::AnimationSystem::Advance(step, step);
  }
  Engine::Scene scene;
  // Must stay below scene, because members are initialized in the order of their declaration and
  // this one uses it.
  Engine::GameObject* owner = scene.CreateGameObject("Model");
};

TEST_F(TweenTest, LinearValueRunsFromToOverItsTimeAndCompletesOnce) {
  std::vector<float> values;
  int completions = 0;
  Tween::ValueTo(owner,
                 TweenArgs()
                     .Set("from", 1.0)
                     .Set("to", 0.0)
                     .Set("time", 1.0)
                     .Set("easetype", "linear")
                     .Set("onupdate", std::function<void(float)>([&](float v) { values.push_back(v); }))
                     .Set("oncomplete", std::function<void()>([&] { ++completions; })));
  // Five steps of 0.1 s reach half the time, so the value has gone from 1 to 0.5.
  Run(0.5F, 0.1F);
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 0.5F, 1e-4);
  EXPECT_EQ(completions, 0);
  // Runs to 1.5 s in total, past the end. The last value must still land on the target, and the
  // further steps must not complete the tween again.
  Run(1.0F, 0.1F);
  EXPECT_FLOAT_EQ(values.back(), 0.0F);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::Count(owner), 0u);
}

TEST_F(TweenTest, NamedMessagesReachTheReceiversOfTheTargetObject) {
  // The tween belongs to one object and talks to another, as the arguments say.
  auto* target = scene.CreateGameObject("Listener");
  auto* receiver = target->AddComponent<MessageCounter>();
  // Sits on the owner, which must hear nothing because both messages name another target.
  auto* bystander = owner->AddComponent<MessageCounter>();
  Tween::ValueTo(owner, TweenArgs()
                            .Set("from", 1.0)
                            .Set("to", 0.0)
                            .Set("time", 1.0)
                            .Set("easetype", "linear")
                            .Set("onupdate", "OnMoveUpdate")
                            .Set("onupdatetarget", target)
                            .Set("oncomplete", "OnMoveToComplete")
                            .Set("oncompletetarget", target));
  // Makes five steps of 0.25 s. The first four report 0.75, 0.5, 0.25 and 0, the completion
  // follows as the fifth message, and the last step finds no tween left to send anything.
  Run(1.2F, 0.25F);
  ASSERT_GE(receiver->messages.size(), 5u);
  EXPECT_EQ(receiver->messages.front(), (std::pair<std::string, float>{"OnMoveUpdate", 0.75F}));
  EXPECT_EQ(receiver->messages[3], (std::pair<std::string, float>{"OnMoveUpdate", 0.0F}));
  EXPECT_EQ(receiver->messages.back().first, "OnMoveToComplete");
  EXPECT_EQ(receiver->messages.size(), 5u);
  EXPECT_TRUE(bystander->messages.empty());
}

TEST_F(TweenTest, StoppingAnOwnersTweensCancelsThemWithoutCompletion) {
  int completions = 0, updates = 0;
  auto args = TweenArgs()
                  .Set("time", 1.0)
                  .Set("onupdate", std::function<void(float)>([&](float) { ++updates; }))
                  .Set("oncomplete", std::function<void()>([&] { ++completions; }));
  Tween::ValueTo(owner, args);
  // A second tween with the same arguments runs beside the first instead of replacing it, hence
  // the count of 2 below.
  Tween::ValueTo(owner, args);
  Run(0.3F);
  EXPECT_EQ(Tween::Count(owner), 2u);
  Tween::Stop(owner);
  EXPECT_EQ(Tween::Count(owner), 0u);
  const int before = updates;
  Run(2.0F);
  EXPECT_EQ(updates, before);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ATweenWhoseOwnerIsDestroyedDiesQuietly) {
  int calls = 0;
  Tween::ValueTo(owner, TweenArgs().Set("time", 1.0).Set("onupdate", std::function<void(float)>([&](float) {
                                                           ++calls;
                                                         })));
  Run(0.1F);
  Engine::GameObject::Destroy(owner);
  // No main loop runs here, so the pending destruction is carried out by hand before time moves
  // on.
  scene.DestroyPending();
  const int before = calls;
  Run(1.0F);
  EXPECT_EQ(calls, before);
  // Counts the tweens of all owners, since the destroyed owner's pointer must no longer be used.
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, DelayAndTimeScaleChoiceDecideWhenTheTweenMoves) {
  // Neither tween can report -1, so a variable that still holds it shows that its callback has not
  // run.
  float scaled = -1, unscaled = -1;
  Tween::ValueTo(owner, TweenArgs()
                            .Set("time", 1.0)
                            .Set("delay", 0.5)
                            .Set("easetype", "linear")
                            .Set("onupdate", std::function<void(float)>([&](float v) { scaled = v; })));
  Tween::ValueTo(owner, TweenArgs()
                            .Set("time", 1.0)
                            .Set("easetype", "linear")
                            .Set("ignoretimescale", true)
                            .Set("onupdate", std::function<void(float)>([&](float v) { unscaled = v; })));
  // A paused game (scaled time 0) still runs the unscaled tween.
  Engine::AnimationSystem::Advance(0.0F, 0.25F);
  EXPECT_FLOAT_EQ(scaled, -1);
  EXPECT_FLOAT_EQ(unscaled, 0.25F);
  // A single step crosses the end of the delay, and what is left of it must count as movement.
  Engine::AnimationSystem::Advance(0.75F, 0.0F);
  EXPECT_FLOAT_EQ(scaled, 0.25F); // 0.5 s of delay, then 0.25 s of movement
}

TEST_F(TweenTest, AnUnknownCurveNameFallsBackToLinearWithAWarning) {
  // Set up before the tween is created, so the warning is caught whether it is logged at creation
  // or during the advance.
  Engine::Log::Capture capture;
  float value = -1;
  Tween::ValueTo(owner, TweenArgs()
                            .Set("time", 1.0)
                            .Set("easetype", "easeOutWobble")
                            .Set("onupdate", std::function<void(float)>([&](float v) { value = v; })));
  Engine::AnimationSystem::Advance(0.5F, 0.5F);
  // Half the time gives 0.5 on the linear curve, where EaseOutQuad, for one, would give 0.75.
  EXPECT_FLOAT_EQ(value, 0.5F);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "easeOutWobble"));
}

} // namespace
