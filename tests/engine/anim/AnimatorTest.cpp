/*
 * Tests clip playback by stepping the animation system by hand and recording what the animator
 * reports. The fixture builds a scene with one object, adds clips and the states that play them,
 * and logs each event with the simulated time. Tests start a state, advance the clock and compare
 * the events, the current frame and the state. A separate test covers a clip made of timed keys,
 * which moves, scales and fades its object instead of changing frames.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::AnimationClip;
using Engine::AnimationEventChannel;
using Engine::Animator;

// Frame names are numbered from 0, so a clip "Cast" of 4 frames holds Cast_0 to Cast_3.
AnimationClip Clip(const std::string& name, int frames, float rate, bool loop,
                   std::vector<Engine::AnimationEvent> events) {
  AnimationClip clip;
  clip.name = name;
  for (int i = 0; i < frames; ++i)
    clip.frames.push_back(name + "_" + std::to_string(i));
  clip.frameRate = rate;
  clip.loop = loop;
  clip.events = std::move(events);
  return clip;
}

struct Heard {
  double time;
  AnimationEventChannel channel;
  std::string parameter;
};

// A model's animator: an attack that lands at frame 3 of 6 (12 fps), a looping idle, a hit.
class AnimatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    renderer = object->AddComponent<Engine::SpriteRenderer>();
    animator = object->AddComponent<Animator>();
    // An event's frame divided by the rate gives its time: frame 3 at 12 fps falls at 0.25 s.
    // Frame 6 is one past the last frame, 5, and so marks the end of the clip at 0.5 s. The idle's
    // event at frame 4 marks the end of its cycle in the same way.
    animator->AddClip(
        Clip("Attack_Right", 6, 12, false,
             {{3, AnimationEventChannel::Frame, "Attack"}, {6, AnimationEventChannel::End, "AttackEnd"}}));
    animator->AddClip(Clip("Idle_Down", 4, 6, true, {{4, AnimationEventChannel::Complete, "IdleEnd"}}));
    animator->AddClip(Clip("Cast", 4, 10, false, {{0, AnimationEventChannel::Frame, "Begin"}}));
    animator->AddState("Attack2", "Attack_Right");
    // Shares its clip with Attack2 and differs only in being mirrored.
    animator->AddState("Attack6", "Attack_Right", true);
    animator->AddState("Idle4", "Idle_Down");
    animator->AddState("Cast4", "Cast");
    animator->AddEventListener([this](AnimationEventChannel channel, const std::string& parameter) {
      // Recorded before onEvent runs, so the event stays in the log even when the callback
      // switches to another state.
      heard.push_back({clock, channel, parameter});
      if (onEvent)
        onEvent(parameter);
    });
  }
  // Takes whole steps until the time is covered. The small tolerance keeps rounding in the sum
  // from adding one step too many. The clock moves before the system advances, so an event carries
  // the time at the end of its step, up to one step late.
  void Run(double seconds, double step = 1 / 60.0) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      clock += step;
      Engine::AnimationSystem::Advance(static_cast<float>(step), static_cast<float>(step));
    }
  }
  std::vector<std::string> Parameters() const {
    std::vector<std::string> out;
    for (const auto& h : heard)
      out.push_back(h.parameter);
    return out;
  }

  Engine::Scene scene;
  // Initialised from scene, which therefore has to be declared first.
  Engine::GameObject* object = scene.CreateGameObject("Model");
  Engine::SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
  std::vector<Heard> heard;
  std::function<void(const std::string&)> onEvent;
  double clock = 0;
};

TEST_F(AnimatorTest, AttackLandsAtItsFrameAndEndsOnceThenHoldsTheLastFrame) {
  ASSERT_TRUE(animator->Play("Attack2"));
  Run(1.0);
  ASSERT_EQ(Parameters(), (std::vector<std::string>{"Attack", "AttackEnd"}));
  EXPECT_EQ(heard[0].channel, AnimationEventChannel::Frame);
  // The tolerance is one step, because events are noticed only when a step ends.
  EXPECT_NEAR(heard[0].time, 0.25, 1 / 60.0 + 1e-6); // frame 3 at 12 fps
  EXPECT_EQ(heard[1].channel, AnimationEventChannel::End);
  EXPECT_NEAR(heard[1].time, 0.5, 1 / 60.0 + 1e-6);
  EXPECT_TRUE(animator->IsFinished());
  EXPECT_EQ(animator->CurrentFrame(), 5);
}

TEST_F(AnimatorTest, LoopingClipCompletesEveryCycleEvenAcrossALongStep) {
  animator->Play("Idle4");
  // Cycles end at about 0.67, 1.33 and 2.0 s, which gives three events.
  Run(2.1); // 4 frames at 6 fps: a cycle every 2/3 s
  EXPECT_EQ(Parameters(), (std::vector<std::string>(3, "IdleEnd")));
  heard.clear();
  // The step goes from 2.1 to 3.6 s and crosses the ends at about 2.67 and 3.33 s. Each must be
  // reported, not just one for the step.
  Run(1.5, 1.5); // one stall of 1.5 s passes the end twice more
  EXPECT_EQ(Parameters(), (std::vector<std::string>(2, "IdleEnd")));
  EXPECT_FALSE(animator->IsFinished());
}

TEST_F(AnimatorTest, PlayRestartsFromTheFirstFrameAndFrameZeroEventsFire) {
  animator->Play("Attack2");
  Run(0.2);
  EXPECT_TRUE(heard.empty());
  animator->Play("Attack2"); // replaying the current state restarts it
  EXPECT_EQ(animator->CurrentFrame(), 0);
  // Without the restart this would be 0.4 s into the clip, past the event at 0.25 s.
  Run(0.2);
  EXPECT_TRUE(heard.empty()); // 0.2 s from the restart: frame 3 not reached yet
  Run(0.1);
  EXPECT_EQ(Parameters(), (std::vector<std::string>{"Attack"}));
  heard.clear();
  animator->Play("Cast4");
  // One step stays within the first frame, which lasts 0.1 s at 10 fps, so the event must belong
  // to frame 0 itself.
  Run(1 / 60.0);
  EXPECT_EQ(Parameters(), (std::vector<std::string>{"Begin"}));
}

TEST_F(AnimatorTest, AListenerThatPlaysAnotherStateStopsTheOldClipsEvents) {
  // "Attack" at frame 3 switches to idle at once: the old clip's end never fires.
  onEvent = [this](const std::string& parameter) {
    if (parameter == "Attack")
      animator->Play("Idle4");
  };
  animator->Play("Attack2");
  // The first step reaches 0.5 s, the end of the attack. The second gives the idle 0.5 s, short of
  // its cycle of about 0.67 s. Had the 0.25 s left over after frame 3 been carried into the idle,
  // its end would be heard here as well.
  Run(1.0, 0.5); // one step passes frame 3 and the end
  EXPECT_EQ(Parameters(), (std::vector<std::string>{"Attack"}));
  EXPECT_EQ(animator->CurrentState(), "Idle4");
}

TEST_F(AnimatorTest, StatesMirrorTheRendererAndTellTheStateListeners) {
  std::vector<std::string> entered;
  animator->AddStateListener([&](const std::string& state) { entered.push_back(state); });
  animator->Play("Attack6");
  // The mirroring is in place as soon as Play returns, without any advance.
  EXPECT_TRUE(renderer->FlipX());
  animator->Play("Attack2");
  EXPECT_FALSE(renderer->FlipX());
  // An unknown state is refused: Play returns false, the current state stays and the state
  // listeners are not told.
  EXPECT_FALSE(animator->Play("Attack9"));
  EXPECT_EQ(animator->CurrentState(), "Attack2");
  EXPECT_EQ(entered, (std::vector<std::string>{"Attack6", "Attack2"}));
}

TEST_F(AnimatorTest, DefaultStateRestartsWheneverTheObjectComesBack) {
  animator->SetDefaultState("Idle4");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Idle4");
  animator->Play("Attack2");
  Run(0.3);
  object->SetActive(false);
  // Drops the "Attack" already heard at 0.25 s, so that anything recorded afterwards must come
  // from the inactive time.
  heard.clear();
  // The attack's end, 0.2 s away, would fall within this second if playback went on.
  Run(1.0); // inactive: no playback
  EXPECT_TRUE(heard.empty());
  object->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Idle4");
  EXPECT_EQ(animator->CurrentFrame(), 0);
}

TEST_F(AnimatorTest, RemovedListenersHearNothing) {
  int calls = 0;
  const auto id = animator->AddEventListener([&](AnimationEventChannel, const std::string&) { ++calls; });
  animator->Play("Attack2");
  Run(0.3);
  EXPECT_EQ(calls, 1);
  animator->RemoveListener(id);
  // Brings the clip to 0.6 s, past its end event at 0.5 s, which the removed listener would have
  // counted.
  Run(0.3);
  EXPECT_EQ(calls, 1);
}

// A floating text's rise: a clip of keys only, moving the object up from where it was
// shown and fading it, with an end event at its last key.
TEST(AnimatorKeys, AKeyedClipMovesFromWhereTheStateStartedAndFadesToItsEnd) {
  Engine::Scene scene;
  auto* text = scene.CreateGameObject("Text");
  auto* animator = text->AddComponent<Animator>();
  AnimationClip rise;
  rise.name = "Rise";
  // Each key holds a time, an offset, a scale and an alpha. Values between keys are blended
  // evenly, so at 0.4 s, halfway, the offset is (0.25, 0.75), the scale 1.5 and the alpha 0.5.
  rise.keys = {{0.0F, {0, 0}, 1.0F, 1.0F}, {0.8F, {0.5F, 1.5F}, 2.0F, 0.0F}};
  // Without frames the frame number cannot place the event; its time of 0.8 s does.
  rise.events = {{0, AnimationEventChannel::End, "ToTopRight", 0.8F}};
  animator->AddClip(rise);
  animator->AddState("ToTopRight", "Rise");
  std::vector<std::string> ends;
  // No key gives -1, so the later checks pass only if the listener was called.
  float alpha = -1;
  animator->AddEventListener([&](AnimationEventChannel, const std::string& p) { ends.push_back(p); });
  animator->AddAlphaListener([&](float a) { alpha = a; });
  // The position has to be set before Play, which takes it as the origin for the offsets: x runs
  // from 3 to 3.5 and y from 4 to 5.5.
  text->transform().SetLocalPosition({3, 4, 0});
  animator->Play("ToTopRight");
  for (int i = 0; i < 24; ++i)
    Engine::AnimationSystem::Advance(1 / 60.0F, 1 / 60.0F); // 0.4 s
  EXPECT_NEAR(text->transform().LocalPosition().x, 3.25F, 1e-3);
  EXPECT_NEAR(text->transform().LocalPosition().y, 4.75F, 1e-3);
  EXPECT_NEAR(text->transform().LocalScale().x, 1.5F, 1e-3);
  EXPECT_NEAR(alpha, 0.5F, 1e-3);
  EXPECT_TRUE(ends.empty());
  for (int i = 0; i < 60; ++i)
    Engine::AnimationSystem::Advance(1 / 60.0F, 1 / 60.0F);
  EXPECT_EQ(ends, (std::vector<std::string>{"ToTopRight"}));
  EXPECT_NEAR(text->transform().LocalPosition().y, 5.5F, 1e-3);
  EXPECT_NEAR(alpha, 0.0F, 1e-3);
  // Shown again elsewhere (a pooled text), it rises from there and keeps its own size.
  text->transform().SetLocalPosition({0, 0, 0});
  // Play applies the first key at once, as the checks below run without an advance. The scale is
  // back at 1 rather than building on the 2 that the previous run ended with.
  animator->Play("ToTopRight");
  EXPECT_NEAR(text->transform().LocalPosition().y, 0.0F, 1e-3);
  EXPECT_NEAR(text->transform().LocalScale().x, 1.0F, 1e-3);
  EXPECT_NEAR(alpha, 1.0F, 1e-3);
}

} // namespace
