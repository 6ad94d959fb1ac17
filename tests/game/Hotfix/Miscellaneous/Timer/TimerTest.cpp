/*
 * Checks the two kinds of timer task: realtime tasks, which compare the real clock with a due
 * time, and interval tasks, which add up scaled frame time. A test creates tasks with a delay, a
 * run count, an interval and a callback, then moves the virtual clock by BeginFrame and calls
 * Update, which walks the tasks from newest to oldest. The timer shares ownership of a task with
 * the caller, so either may let go first. Time is global state, which is why the fixture sets the
 * clock and scale before a test and restores the scale afterwards.
 */
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A fresh timer on the virtual clock; Frame() advances both clocks by one frame.
class TimerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Time::SetTimeScale(1.0F);
    Engine::Time::UseVirtualClock(true);
  }
  void TearDown() override { Engine::Time::SetTimeScale(1.0F); }

  void Frame(double seconds) {
    // The clock moves first, so that Update sees the time of the new frame.
    Engine::Time::BeginFrame(seconds);
    timer.Update();
  }
  void Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) {
      Frame(seconds);
    }
  }

  Timer timer;
};

TEST_F(TimerTest, RealtimeTaskRunsEverySecondOfRealTimeAlsoWhileTheTimeScaleIsZero) {
  Engine::Time::SetTimeScale(0.0F);
  int realtimeRuns = 0;
  int scaledRuns = 0;
  // A count of -1 means no limit, so the task stays listed until it is ended.
  timer.CreateRealtimeTask(0.0F, -1, 1.0F, [&] { ++realtimeRuns; });
  timer.CreateIntervalTask(0.0F, -1, 1.0F, [&] { ++scaledRuns; });

  Frames(3, 0.25); // 0.75 s: not yet
  EXPECT_EQ(realtimeRuns, 0);
  Frame(0.25); // 1.0 s: the first run comes interval seconds after creation
  EXPECT_EQ(realtimeRuns, 1);
  // 4 + 36 = 40 frames of 0.25 s make 10 s, which gives ten runs.
  Frames(36, 0.25); // up to 10 s
  EXPECT_EQ(realtimeRuns, 10);
  EXPECT_EQ(scaledRuns, 0) << "scaled time does not pass at time scale 0";
  EXPECT_EQ(timer.TaskCount(), 2U);
}

TEST_F(TimerTest, RealtimeDelayAddsToTheFirstRunOnly) {
  std::vector<double> runTimes;
  timer.CreateRealtimeTask(2.0F, -1, 1.0F, [&] { runTimes.push_back(Engine::Time::RealtimeSinceStartup()); });
  Frames(24, 0.25);
  // The first run comes at delay plus interval, 2 + 1 = 3 s, and the later ones 1 s apart up to
  // the 6 s covered by 24 frames.
  EXPECT_EQ(runTimes, (std::vector<double>{3.0, 4.0, 5.0, 6.0}));
}

TEST_F(TimerTest, LateFramesGetOneRunEachAndMissedRunsAreNotMadeUp) {
  int runs = 0;
  timer.CreateRealtimeTask(0.0F, -1, 1.0F, [&] { ++runs; });
  Frames(4, 3.0);
  // 12 s have passed, but four frames allow only four runs.
  EXPECT_EQ(runs, 4);
  // The next run is counted from the last run, not from the missed schedule.
  Frame(0.5);
  EXPECT_EQ(runs, 4);
  // The last run was at 12 s, so 12.5 s is too early and 13 s is due.
  Frame(0.5);
  EXPECT_EQ(runs, 5);
}

TEST_F(TimerTest, NextRunIsCountedFromTheEndOfALongCallback) {
  std::vector<double> runTimes;
  timer.CreateRealtimeTask(0.0F, -1, 1.0F, [&] {
    runTimes.push_back(Engine::Time::RealtimeSinceStartup());
    Engine::Time::AdvanceVirtualRealtime(0.5); // the callback itself takes half a second
  });
  Frames(15, 0.25);
  // The run at 1.0 ends at 1.5, so the next is due at 2.5; that one ends at 3.0, which makes 4.0
  // the third.
  EXPECT_EQ(runTimes, (std::vector<double>{1.0, 2.5, 4.0}));
}

TEST_F(TimerTest, LimitedCountRunsThatManyTimesThenLeavesTheList) {
  for (int count : {1, 2, 5}) {
    // A separate timer for each count, so TaskCount sees only the task under test.
    Timer local;
    int runs = 0;
    std::shared_ptr<RealtimeTimerTask> task = local.CreateRealtimeTask(0.0F, count, 0.5F, [&] { ++runs; });
    // 40 frames cover 10 s, well beyond the 2.5 s that five runs need, so a surplus run would
    // show.
    for (int i = 0; i < 40; ++i) {
      Engine::Time::BeginFrame(0.25);
      local.Update();
    }
    EXPECT_EQ(runs, count) << "count " << count;
    EXPECT_EQ(local.TaskCount(), 0U) << "count " << count;
    EXPECT_FALSE(task->IsRunning());
    EXPECT_EQ(task->RunCount(), count);
  }
}

TEST_F(TimerTest, CountOneRunsOnceEvenWhenTheCallerDroppedTheTask) {
  int runs = 0;
  // The returned pointer is dropped at once, so the timer's own reference has to keep the task
  // alive until it has run.
  timer.CreateRealtimeTask(0.0F, 1, 0.0F, [&] { ++runs; });
  Frames(5, 0.25);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(timer.TaskCount(), 0U);
}

TEST_F(TimerTest, TaskEndingItselfDoesNotStopTheOthersInTheSameFrame) {
  std::vector<std::string> ran;
  timer.CreateRealtimeTask(0.0F, -1, 1.0F, [&] { ran.push_back("first"); });
  // Declared before the task is created, because the callback captures this variable by reference
  // and uses it once it has been assigned.
  std::shared_ptr<RealtimeTimerTask> middle;
  middle = timer.CreateRealtimeTask(0.0F, -1, 1.0F, [&] {
    ran.push_back("middle");
    middle->DoEnd();
    middle->DoEnd(); // ending twice is harmless
  });
  timer.CreateRealtimeTask(0.0F, -1, 1.0F, [&] { ran.push_back("last"); });

  Frames(4, 0.25);
  // Walked from the newest task to the oldest.
  EXPECT_EQ(ran, (std::vector<std::string>{"last", "middle", "first"}));
  ran.clear();
  Frames(4, 0.25);
  EXPECT_EQ(ran, (std::vector<std::string>{"last", "first"}));
  EXPECT_EQ(timer.TaskCount(), 2U);
}

TEST_F(TimerTest, EndingAnotherTaskMidFrameNeitherSkipsNorRepeatsAnyTask) {
  std::vector<std::string> ran;
  std::shared_ptr<IntervalTimerTask> oldest =
      timer.CreateIntervalTask(0.0F, -1, 0.0F, [&] { ran.push_back("oldest"); });
  timer.CreateIntervalTask(0.0F, -1, 0.0F, [&] { ran.push_back("middle"); });
  timer.CreateIntervalTask(0.0F, -1, 0.0F, [&] {
    ran.push_back("newest");
    // The walk has not reached the oldest task yet, so ending it here must keep it from running in
    // this frame, while the middle one still runs exactly once.
    oldest->DoEnd();
  });
  Frame(0.25);
  EXPECT_EQ(ran, (std::vector<std::string>{"newest", "middle"}));
}

TEST_F(TimerTest, TaskCreatedDuringUpdateWaitsForTheNextFrame) {
  int innerRuns = 0;
  std::shared_ptr<IntervalTimerTask> inner;
  timer.CreateIntervalTask(0.0F, 1, 0.0F,
                           [&] { inner = timer.CreateIntervalTask(0.0F, -1, 0.0F, [&] { ++innerRuns; }); });
  // The outer task creates the inner one during this Update. With delay and interval both 0 the
  // inner task could run at once, so 0 runs shows that the walk leaves out new tasks.
  Frame(0.25);
  EXPECT_EQ(innerRuns, 0);
  Frame(0.25);
  EXPECT_EQ(innerRuns, 1);
}

TEST_F(TimerTest, RecycleTakesATaskOutAndIgnoresNullAndStrangers) {
  int runs = 0;
  std::shared_ptr<RealtimeTimerTask> task = timer.CreateRealtimeTask(0.0F, -1, 0.0F, [&] { ++runs; });
  // Built directly instead of through the timer, so it is in no list and Recycle must leave the
  // count at 1.
  RealtimeTimerTask stranger(0.0F, -1, 0.0F, nullptr);
  timer.Recycle(nullptr);
  timer.Recycle(&stranger);
  EXPECT_EQ(timer.TaskCount(), 1U);
  timer.Recycle(task.get());
  // The caller's pointer keeps the task readable after the timer has let it go.
  EXPECT_FALSE(task->IsRunning());
  Frame(0.25);
  EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, TaskOutlivingItsTimerCanStillBeEnded) {
  std::shared_ptr<RealtimeTimerTask> task;
  {
    // The timer is destroyed at the end of this block while the caller still holds the task, which
    // must then read as not running.
    Timer local;
    task = local.CreateRealtimeTask(0.0F, -1, 1.0F, nullptr);
  }
  EXPECT_FALSE(task->IsRunning());
  task->DoEnd(); // no timer to reach any more: nothing happens
}

TEST_F(TimerTest, EmptyCallbackStillCountsItsRuns) {
  std::shared_ptr<RealtimeTimerTask> task = timer.CreateRealtimeTask(0.0F, 2, 0.0F, nullptr);
  // One frame more than the count of 2, to show that the counter stops there.
  Frames(3, 0.25);
  EXPECT_EQ(task->RunCount(), 2);
  EXPECT_FALSE(task->IsRunning());
}

// One row of settings with the frames in which the callback must run. Filling the interval and
// running take separate frames, so 0.5 s at 0.25 s a frame gives runs in frames 3 and 6, not 2 and
// 4.
struct IntervalCase {
  float delay;
  float interval;
  int32_t count;
  float timeScale;
  std::vector<int> runFrames; // 1-based frames of 0.25 s real time, within 14 frames
};

TEST_F(TimerTest, IntervalTaskEitherAccumulatesOrRunsInAFrame) {
  const std::vector<IntervalCase> cases = {
      // delay 0.5 takes two frames; then four frames fill the interval; the fifth runs.
      {0.5F, 1.0F, -1, 1.0F, {7, 12}},
      // An interval of 0 runs every frame once the delay has passed.
      {0.5F, 0.0F, -1, 1.0F, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {0.0F, 0.0F, 3, 1.0F, {1, 2, 3}},
      {0.0F, 0.5F, 2, 1.0F, {3, 6}},
      // Scaled time: at time scale 2 every frame brings 0.5 s.
      {0.0F, 1.0F, -1, 2.0F, {3, 6, 9, 12}},
  };
  for (const IntervalCase& c : cases) {
    Engine::Time::SetTimeScale(c.timeScale);
    Timer local;
    std::vector<int> runFrames;
    int frame = 0;
    // The frame number is captured by reference, so the callback records the frame the loop is in
    // when it runs.
    local.CreateIntervalTask(c.delay, c.count, c.interval, [&] { runFrames.push_back(frame); });
    for (frame = 1; frame <= 14; ++frame) {
      Engine::Time::BeginFrame(0.25);
      local.Update();
    }
    EXPECT_EQ(runFrames, c.runFrames) << "delay " << c.delay << " interval " << c.interval << " count "
                                      << c.count << " scale " << c.timeScale;
    // A limited task must have left the list by frame 14, while an unlimited one is still there.
    EXPECT_EQ(local.TaskCount(), c.count == -1 ? 1U : 0U);
  }
}

TEST_F(TimerTest, IntervalTaskPauseContinueCompleteAndReset) {
  int runs = 0;
  std::shared_ptr<IntervalTimerTask> task = timer.CreateIntervalTask(0.0F, -1, 1.0F, [&] { ++runs; });
  Frames(2, 0.25); // 0.5 of 1.0 accumulated
  task->Pause();
  Frames(10, 0.25);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(task->IsPaused());
  // The 0.5 s gathered before the pause is kept, so two more frames fill the interval and the
  // third runs the callback.
  task->Continue();
  Frames(2, 0.25); // interval full
  EXPECT_EQ(runs, 0);
  Frame(0.25);
  EXPECT_EQ(runs, 1);

  task->Complete(); // the next frame runs at once
  Frame(0.25);
  EXPECT_EQ(runs, 2);

  // Resetting clears the gathered time as well as the run count, so it takes four frames to fill
  // the interval again and a fifth to run.
  task->Reset();
  EXPECT_EQ(task->RunCount(), 0);
  Frames(4, 0.25);
  EXPECT_EQ(runs, 2);
  Frame(0.25);
  EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, ACallbackThatThrowsLeavesTheListAsItWas) {
  timer.CreateRealtimeTask(0.0F, -1, 0.0F, [] { throw std::runtime_error("broken task"); });
  // BeginFrame and Update are called separately here, so that the exception check covers Update
  // alone.
  Engine::Time::BeginFrame(0.25);
  EXPECT_THROW(timer.Update(), std::runtime_error);
  // The exception leaves Update, and the task that threw is still listed.
  EXPECT_EQ(timer.TaskCount(), 1U);
}

} // namespace
