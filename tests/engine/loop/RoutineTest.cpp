/*
 * Starts coroutines on a MainLoop and checks in which frame each kind of wait lets them go on, and
 * when their coroutine frame is destroyed. A routine runs at once up to its first co_await; from
 * then on the loop resumes it, after the Update hooks or at the end of the frame, depending on
 * what it waits for. The routines note frame numbers or steps in variables of the test, which they
 * hold by reference, so those must live as long as the routine runs.
 */
#include "engine/loop/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::MainLoop;
using Engine::Routine;
using Engine::Time;
using Frames = std::vector<uint64_t>;

namespace {

// Sets its flag when the routine's frame lets go of it.
struct Guard {
  explicit Guard(bool& flag) : released(flag) {}
  // Runs when the routine finishes and also when it is destroyed while waiting, since destroying a
  // coroutine frame destroys its locals.
  ~Guard() { released = true; }
  bool& released;
};

Routine Child(Frames& marks) {
  marks.push_back(Time::FrameCount());
  co_await Engine::NextFrame{};
  marks.push_back(Time::FrameCount());
  co_await Engine::NextFrame{};
}

// gate is a reference and is read again whenever the wait is checked; a copy taken at the start
// would stay false.
Routine Sequence(Frames& marks, const bool& gate) {
  marks.push_back(Time::FrameCount()); // runs at once, inside StartRoutine
  co_await Engine::NextFrame{};
  marks.push_back(Time::FrameCount());
  co_await Engine::WaitForSeconds{0.2F}; // four frames of 0.05 s
  marks.push_back(Time::FrameCount());
  co_await Engine::WaitUntil{[&] { return gate; }};
  marks.push_back(Time::FrameCount());
  co_await Child(marks);
  marks.push_back(Time::FrameCount());
}

Routine WaitForever(bool& released, int& steps) {
  Guard guard(released);
  for (;;) {
    // Counts the run inside StartRoutine too, so steps is one more than the frames in which it was
    // resumed.
    ++steps;
    co_await Engine::NextFrame{};
  }
}

class Owner : public Engine::Component {};

} // namespace

TEST(Routine, WaitsResumeInTheRightFrames) {
  MainLoop loop(MainLoop::Clock::Virtual, 0.05);
  Frames marks;
  bool gate = false;
  // Opens the gate in the Update phase of frame 8. The routine notices it in the same frame
  // because routines resume after the Update hooks.
  loop.AddHook(Engine::Phase::Update, [&] { gate = Time::FrameCount() >= 8; });
  const auto id = loop.StartRoutine(Sequence(marks, gate));
  // The first mark is there before a frame has run, hence frame 0.
  EXPECT_EQ(marks, (Frames{0}));
  loop.RunFrames(12);
  // frame 1: after NextFrame; frame 5: 0.2 s of game time after frame 1; frame 8: the gate
  // opens; the child runs at once and its two NextFrames end at frame 10.
  EXPECT_EQ(marks, (Frames{0, 1, 5, 8, 8, 9, 10}));
  EXPECT_FALSE(loop.IsRoutineRunning(id));
}

TEST(Routine, RealtimeWaitsIgnoreThePausedGame) {
  MainLoop loop(MainLoop::Clock::Virtual, 0.1);
  Time::SetTimeScale(0.0F);
  Frames marks;
  // The vector comes in as a parameter, not a capture: captures live in the lambda object, which
  // is gone after this statement, while parameters are kept in the coroutine frame.
  loop.StartRoutine([](Frames& m) -> Routine {
    co_await Engine::WaitForSecondsRealtime{0.3};
    m.push_back(Time::FrameCount());
    co_await Engine::WaitForSeconds{0.1F}; // never, while the game stands still
    m.push_back(Time::FrameCount());
  }(marks));
  loop.RunFrames(10);
  // Restored before the checks because the scale is process-wide and no fixture resets it here.
  Time::SetTimeScale(1.0F);
  // 0.3 s of real time is over after three frames of 0.1 s. The second wait counts game time,
  // which does not move.
  EXPECT_EQ(marks, (Frames{3}));
}

TEST(Routine, EndsWithItsOwnerAndWaitsWhileTheOwnerIsInactive) {
  MainLoop loop;
  Engine::GameObject* object = loop.GetScene().CreateGameObject("owner");
  auto* owner = object->AddComponent<Owner>();
  bool released = false;
  int steps = 0;
  const auto id = loop.StartRoutine(WaitForever(released, steps), owner);
  loop.RunFrames(2);
  // One step at the start and one in each of two frames.
  EXPECT_EQ(steps, 3);
  // An inactive owner suspends the routine without ending it; the count goes on from 3 once the
  // object is active again.
  object->SetActive(false);
  loop.RunFrames(3);
  EXPECT_EQ(steps, 3);
  object->SetActive(true);
  loop.StepOneFrame();
  EXPECT_EQ(steps, 4);
  // Unlike deactivation, this ends the routine for good and lets go of its frame, as released
  // shows.
  Engine::GameObject::Destroy(object);
  loop.StepOneFrame();
  EXPECT_FALSE(loop.IsRoutineRunning(id));
  EXPECT_TRUE(released);
  EXPECT_EQ(steps, 4) << "no step once the owner is being destroyed";
}

TEST(Routine, StopDestroysTheWaitingRoutine) {
  MainLoop loop;
  bool released = false;
  int steps = 0;
  const auto id = loop.StartRoutine(WaitForever(released, steps));
  loop.RunFrames(3);
  EXPECT_TRUE(loop.IsRoutineRunning(id));
  loop.StopRoutine(id);
  // Gives the loop a frame in which a stopped routine could wrongly be resumed; steps stays at 1 +
  // 3.
  loop.StepOneFrame();
  EXPECT_TRUE(released);
  EXPECT_EQ(steps, 4);
}

TEST(Routine, AFailingRoutineIsLoggedAndStopped) {
  MainLoop loop;
  Engine::Log::Capture capture;
  int after = 0;
  const auto id = loop.StartRoutine([](int& a) -> Routine {
    // Waits first, so that the exception is thrown while the loop resumes the routine and not
    // inside StartRoutine.
    co_await Engine::NextFrame{};
    throw std::runtime_error("notice text missing");
    ++a;
  }(after));
  loop.RunFrames(3);
  EXPECT_FALSE(loop.IsRoutineRunning(id));
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "notice text missing"));
}

TEST(Routine, EndOfFrameWaitResumesAfterDrawingInTheSameFrame) {
  MainLoop loop;
  std::vector<std::string> journal;
  loop.AddHook(Engine::Phase::Draw, [&] { journal.push_back("draw " + std::to_string(Time::FrameCount())); });
  loop.AddHook(Engine::Phase::Update, [&] {
    if (Time::FrameCount() == 2) {
      loop.StartRoutine([](std::vector<std::string>& j) -> Routine {
        j.push_back("start " + std::to_string(Time::FrameCount()));
        co_await Engine::WaitForEndOfFrame{};
        j.push_back("end of frame " + std::to_string(Time::FrameCount()));
        // Waiting from the end of frame 2 leads to the Update part of frame 3, so "next 3" comes
        // before "draw 3".
        co_await Engine::NextFrame{};
        j.push_back("next " + std::to_string(Time::FrameCount()));
      }(journal));
    }
  });
  loop.RunFrames(3);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"draw 1", "start 2", "draw 2", "end of frame 2", "next 3", "draw 3"}));
}
