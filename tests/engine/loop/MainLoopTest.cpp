/*
 * Runs a MainLoop for a set number of frames, a set time or until quit, and checks the order of
 * work inside a frame. Hooks are registered for a phase and components live in the loop's scene;
 * both write to a journal, which is compared as a whole, so a missing, extra or misplaced step
 * shows up. The virtual clock makes the results exact, and one test runs on the real clock and
 * allows some slack. Time and Application are process-wide, so the fixture restores their
 * settings.
 */
#include "engine/loop/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/core/LifecycleRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::Application;
using Engine::GameObject;
using Engine::Handle;
using Engine::MainLoop;
using Engine::Phase;
using Engine::Time;
using Strings = std::vector<std::string>;

namespace {

class MainLoopTest : public ::testing::Test {
protected:
  // A pending quit, a frame rate or a time scale left by one test would change the next; a scale
  // of 0, for example, would stop its game time. TearDown repeats this for tests that do not use
  // the fixture.
  void SetUp() override {
    Application::ResetQuit();
    Application::SetTargetFrameRate(-1);
    Time::SetTimeScale(1.0F);
  }
  void TearDown() override { SetUp(); }
};

// Wanders about: each frame it draws a random heading and speed and moves by DeltaTime.
class Wanderer : public Engine::Component {
public:
  // Keeps a reference, so the trace must outlive the component.
  explicit Wanderer(std::vector<float>& trace) : mTrace(trace) {}

protected:
  void Update() override {
    // The wanderers draw from one shared generator, so a trace depends on the number and order of
    // the draws as well as on the seed.
    const float heading = Engine::Random::Range(-1.0F, 1.0F);
    const float speed = static_cast<float>(Engine::Random::Range(1, 4));
    transform().Translate(
        {heading * speed * Time::DeltaTime(), Engine::Random::Value() * Time::DeltaTime(), 0});
    mTrace.push_back(transform().Position().x);
    mTrace.push_back(transform().Position().y);
  }

private:
  std::vector<float>& mTrace;
};

std::vector<float> WanderTrace(uint32_t seed, int wanderers) {
  // Declared before the loop and so destroyed after it and the components that refer to it.
  std::vector<float> trace;
  MainLoop loop;
  Engine::Random::Seed(seed);
  for (int i = 0; i < wanderers; ++i) {
    loop.GetScene().CreateGameObject("w")->AddComponent<Wanderer>(trace);
  }
  loop.RunFor(2.0);
  return trace;
}

} // namespace

TEST_F(MainLoopTest, OneFrameRunsItsPhasesInOrder) {
  Strings journal;
  MainLoop loop;
  GameObject* object = loop.GetScene().CreateGameObject("actor");
  auto* recorder = object->AddComponent<LifecycleRecorder>(journal, "c");
  Handle<GameObject> handle = object;
  // Destroy only marks the object during the frame. It is still there for the end-of-frame hook,
  // and OnDisable and OnDestroy follow after the one-shot call.
  recorder->onUpdate = [&] { GameObject::Destroy(object); };
  // The hooks are registered in another order than they run in, so the journal can only match if
  // the phases decide.
  loop.AddHook(Phase::Draw, [&] { journal.push_back("Draw"); });
  loop.AddHook(Phase::EndOfFrame, [&] {
    journal.push_back(handle ? "EndOfFrame(alive)" : "EndOfFrame(gone)");
    loop.CallAtEndOfFrame([&] { journal.push_back("OneShot"); });
  });
  loop.AddHook(Phase::Animation, [&] { journal.push_back("Animation"); });
  loop.AddHook(Phase::LateUpdate, [&] { journal.push_back("LateUpdateHook"); });
  loop.AddHook(Phase::Update, [&] { journal.push_back("UpdateHook"); });
  loop.AddHook(Phase::Input, [&] { journal.push_back("Input"); });
  // Drops Awake and OnEnable, which ran at once inside AddComponent.
  journal.clear();
  loop.StepOneFrame();
  EXPECT_EQ(journal, (Strings{"Input", "UpdateHook", "c.Start", "c.Update", "LateUpdateHook", "Animation",
                              "Draw", "EndOfFrame(alive)", "OneShot", "c.OnDisable", "c.OnDestroy"}))
      << "LateUpdate is skipped once Destroy was called; the one-shot runs in the frame it was asked in";
  // The handle turns false once the object is gone, while the plain pointer would not show it.
  EXPECT_FALSE(handle);
  journal.clear();
  loop.StepOneFrame();
  // The one-shot appears again because the end-of-frame hook asks for a new one in each frame.
  EXPECT_EQ(journal, (Strings{"Input", "UpdateHook", "LateUpdateHook", "Animation", "Draw",
                              "EndOfFrame(gone)", "OneShot"}));
}

TEST_F(MainLoopTest, ObjectsMadeByHooksDuringAFrameStartInTheNextFrame) {
  Strings journal;
  MainLoop loop;
  // Update hooks run before the components' Start and Update. The new component still wakes at
  // once, but its Start waits for frame 2, so it does not join a frame that is already under way.
  loop.AddHook(Phase::Update, [&] {
    if (Time::FrameCount() == 1) {
      loop.GetScene().CreateGameObject("from a callback")->AddComponent<LifecycleRecorder>(journal, "cb");
    }
    journal.push_back("frame " + std::to_string(Time::FrameCount()));
  });
  loop.RunFrames(2);
  EXPECT_EQ(journal, (Strings{"cb.Awake", "cb.OnEnable", "frame 1", "frame 2", "cb.Start", "cb.Update",
                              "cb.LateUpdate"}));
}

TEST_F(MainLoopTest, HooksRunByOrderThenRegistrationAndChangesTakeEffectNextFrame) {
  MainLoop loop;
  Strings journal;
  // Stays 0 until the hook below has added its own, which keeps it from adding another in the
  // second frame.
  MainLoop::HookId late = 0;
  loop.AddHook(Phase::Update, [&] { journal.push_back("b"); });
  // Lower numbers run first. "b" and "c" share the default order and keep the order in which they
  // were added.
  loop.AddHook(
      Phase::Update, [&] { journal.push_back("first"); }, -10);
  loop.AddHook(Phase::Update, [&] {
    journal.push_back("c");
    if (late == 0) {
      late = loop.AddHook(Phase::Update, [&] { journal.push_back("added"); });
    }
  });
  const MainLoop::HookId removed = loop.AddHook(Phase::Update, [&] { journal.push_back("removed"); });
  // At -20 this runs before the others, and the removed hook is already skipped in this same
  // frame, while an added one waits for the next. In the second frame the id is no longer known
  // and the call has no effect.
  loop.AddHook(
      Phase::Update, [&] { loop.RemoveHook(removed); }, -20);
  loop.StepOneFrame();
  EXPECT_EQ(journal, (Strings{"first", "b", "c"}));
  journal.clear();
  loop.StepOneFrame();
  EXPECT_EQ(journal, (Strings{"first", "b", "c", "added"}));
}

TEST_F(MainLoopTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  MainLoop loop;
  bool drawn = false;
  loop.AddHook(Phase::Update, [] { throw std::runtime_error("input device vanished"); });
  loop.AddHook(Phase::Draw, [&] { drawn = true; });
  // Must exist before the frame runs, as it collects what is logged while it is alive.
  Engine::Log::Capture capture;
  loop.StepOneFrame();
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "input device vanished"));
}

TEST_F(MainLoopTest, VirtualClockRunsAreRepeatableWithTheSameSeed) {
  const std::vector<float> first = WanderTrace(1234, 3);
  const std::vector<float> second = WanderTrace(1234, 3);
  // Two floats (x and y) for each of 3 wanderers in 120 frames, that is 2 s at 60 frames per
  // second.
  ASSERT_EQ(first.size(), 2U * 3U * 120U);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, WanderTrace(4321, 3));
}

TEST_F(MainLoopTest, VirtualClockStepsByTheFixedStepAndScalesGameTime) {
  MainLoop loop(MainLoop::Clock::Virtual, 0.02);
  loop.RunFor(1.0);
  // 1.0 s in steps of 0.02 s makes 50 frames.
  EXPECT_EQ(Time::FrameCount(), 50U);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_NEAR(Time::GameTime(), 1.0, 1e-5);
  Time::SetTimeScale(0.0F);
  // RunFor measures unscaled time. Measured in game time, which stands still at scale 0, this call
  // would not return.
  loop.RunFor(1.0); // a paused game still ends the run
  EXPECT_EQ(Time::FrameCount(), 100U);
  EXPECT_NEAR(Time::GameTime(), 1.0, 1e-5);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0F);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02F);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-9);
}

TEST_F(MainLoopTest, RealClockScalesDeltaTimeButNotRealTimeAndHonoursTheFrameRate) {
  Application::SetTargetFrameRate(100);
  Time::SetTimeScale(0.5F);
  MainLoop loop(MainLoop::Clock::Real);
  ASSERT_FALSE(Time::IsVirtualClock());
  struct Sample {
    float delta, unscaled;
    double realtime, gameTime;
  };
  std::vector<Sample> samples;
  loop.AddHook(Phase::Update, [&] {
    samples.push_back(
        {Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::RealtimeSinceStartup(), Time::GameTime()});
  });
  loop.RunFrames(6);
  ASSERT_EQ(samples.size(), 6U);

  double unscaledSum = 0.0;
  // Starts at 1 because differences need a sample before them.
  for (size_t i = 1; i < samples.size(); ++i) {
    EXPECT_FLOAT_EQ(samples[i].delta, samples[i].unscaled * 0.5F) << "frame " << i;
    // 100 frames per second means at least 10 ms each; 0.0099 leaves room for timer rounding.
    EXPECT_GE(samples[i].unscaled, 0.0099F) << "frames are paced to 100 per second";
    EXPECT_NEAR(samples[i].gameTime - samples[i - 1].gameTime, samples[i].delta, 1e-6);
    unscaledSum += samples[i].unscaled;
  }
  const double realElapsed = samples.back().realtime - samples.front().realtime;
  // Six samples have five intervals between them.
  EXPECT_GE(realElapsed, 5 * 0.0099) << "real time runs at full speed under a time scale of 0.5";
  EXPECT_NEAR(realElapsed, unscaledSum, 0.005) << "frame lengths add up to the real time between them";
}

TEST_F(MainLoopTest, RunUntilQuitReturnsTheExitCode) {
  Strings journal;
  MainLoop loop;
  auto* quitter = loop.GetScene().CreateGameObject("quitter")->AddComponent<LifecycleRecorder>(journal, "q");
  quitter->onUpdate = [&] {
    // The quit comes in the middle of the fifth update. That frame is the last, so the count is
    // still 5 after the run.
    if (quitter->updates == 5) {
      Application::Quit(3);
    }
  };
  EXPECT_EQ(loop.RunUntilQuit(), 3);
  EXPECT_EQ(quitter->updates, 5);
}

TEST_F(MainLoopTest, LatestLiveLoopIsCurrent) {
  // Relies on no loop being left over from an earlier test. A new loop takes over as the current
  // one together with its scene, and its end gives the place back to the one before.
  EXPECT_EQ(MainLoop::Current(), nullptr);
  MainLoop outer;
  EXPECT_EQ(MainLoop::Current(), &outer);
  {
    MainLoop inner;
    EXPECT_EQ(MainLoop::Current(), &inner);
    EXPECT_NE(inner.Id(), outer.Id());
    EXPECT_EQ(Engine::Scene::Current(), &inner.GetScene());
  }
  EXPECT_EQ(MainLoop::Current(), &outer);
}
