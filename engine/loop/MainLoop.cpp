/*
 * Runs frames one after another on a virtual or real clock, with StepOneFrame fixing the order of
 * all per-frame work. Hooks sit in one sorted list that RunHooks filters by phase, while routines
 * are stepped twice a frame by RunRoutines. Hooks, routines and callbacks may add or remove others
 * while they run, so removal sets a flag first and running lists are copied, swapped or walked by
 * index. A std::exception from a hook, a callback or a resumed routine is logged and the frame
 * goes on.
 */
#include "engine/loop/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <thread>

namespace Engine {

namespace {

// Construction order, newest last: when the newest loop is destroyed, the one made before it is
// Current() again.
std::vector<MainLoop*>& LiveLoops() {
  static std::vector<MainLoop*> loops;
  return loops;
}

uint64_t NextLoopId() {
  static uint64_t next = 0;
  return ++next;
}

const char* PhaseName(Phase phase) {
  switch (phase) {
  case Phase::Input: return "Input";
  case Phase::Update: return "Update";
  case Phase::LateUpdate: return "LateUpdate";
  case Phase::Animation: return "Animation";
  case Phase::Draw: return "Draw";
  case Phase::EndOfFrame: return "EndOfFrame";
  }
  return "?";
}

} // namespace

// A zero or negative step falls back to the default; with a zero step, RunFor on the virtual clock
// would never reach its end.
MainLoop::MainLoop(Clock clock, double fixedStep)
    : mScene("Main"), mClock(clock), mFixedStep(fixedStep > 0.0 ? fixedStep : DefaultFixedStep),
      mId(NextLoopId()) {
  Time::UseVirtualClock(clock == Clock::Virtual);
  LiveLoops().push_back(this);
}

MainLoop::~MainLoop() {
  // The scene goes first, while the hooks its components may remove still exist.
  mScene.Clear();
  // Destroys the locals of waiting routines while the hooks and Current() can still be used.
  mRoutines.clear();
  std::erase(LiveLoops(), this);
}

MainLoop* MainLoop::Current() {
  return LiveLoops().empty() ? nullptr : LiveLoops().back();
}

MainLoop::HookId MainLoop::AddHook(Phase phase, std::function<void()> hook, int order) {
  auto added = std::make_shared<Hook>(Hook{mNextHookId++, phase, order, std::move(hook)});
  // upper_bound lands after equal entries, which keeps registration order: with Update hooks of
  // order 0, 0 and 5, a new one of order 0 goes in third.
  auto position = std::upper_bound(mHooks.begin(), mHooks.end(), added, [](const auto& a, const auto& b) {
    return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
  });
  mHooks.insert(position, added);
  return added->id;
}

void MainLoop::RemoveHook(HookId id) {
  auto it = std::find_if(mHooks.begin(), mHooks.end(), [id](const auto& hook) { return hook->id == id; });
  if (it != mHooks.end()) {
    (*it)->removed = true;
    mHooks.erase(it);
  }
}

void MainLoop::CallAtEndOfFrame(std::function<void()> callback) {
  mEndOfFrame.push_back(std::move(callback));
}

// The whole frame, in order.
void MainLoop::StepOneFrame() {
  assert(!mInFrame && "StepOneFrame called from inside a frame");
  mInFrame = true;
  TickClock();
  mScene.BeginFrame();
  RunHooks(Phase::Input);
  RunHooks(Phase::Update);
  mScene.RunStart();
  mScene.RunUpdate();
  RunRoutines(false);
  RunHooks(Phase::LateUpdate);
  mScene.RunLateUpdate();
  RunHooks(Phase::Animation);
  RunHooks(Phase::Draw);
  RunHooks(Phase::EndOfFrame);
  RunEndOfFrameCallbacks();
  RunRoutines(true);
  mScene.DestroyPending();
  mInFrame = false;
  PaceFrame();
}

MainLoop::RoutineId MainLoop::StartRoutine(Routine routine, Handle<Component> owner) {
  const RoutineId id = mNextRoutineId++;
  // Noted before the first step, which may itself destroy the owner; RunRoutines then still knows
  // there was one and ends the routine.
  const bool owned = owner.IsAlive();
  if (routine.Step()) {
    return id; // finished without waiting
  }
  mRoutines.push_back(RunningRoutine{id, std::move(routine), std::move(owner), owned});
  return id;
}

void MainLoop::StopRoutine(RoutineId id) {
  for (RunningRoutine& running : mRoutines) {
    if (running.id == id) {
      // Only flagged, because RunRoutines may be walking the list; the entry is erased when a pass
      // ends.
      running.stopped = true;
    }
  }
}

bool MainLoop::IsRoutineRunning(RoutineId id) const {
  return std::any_of(mRoutines.begin(), mRoutines.end(),
                     [id](const RunningRoutine& running) { return running.id == id && !running.stopped; });
}

void MainLoop::RunRoutines(bool endOfFramePass) {
  // Routines started meanwhile already ran up to their first wait; they go on next frame.
  const size_t count = mRoutines.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& running = mRoutines[i];
    if (running.stopped) {
      continue;
    }
    Component* owner = running.owner.Get();
    if (running.owned && (owner == nullptr || owner->IsDestroying())) {
      running.stopped = true;
      continue;
    }
    // An inactive owner skips the step altogether, so the wait is not even checked until the
    // object is active again.
    if (owner != nullptr && !owner->gameObject().ActiveInHierarchy()) {
      continue;
    }
    try {
      // Index again afterwards: the routine may have started others, moving the list.
      const bool finished = mRoutines[i].routine.Step(endOfFramePass);
      // Keeps a stop the routine asked for itself during the step, even if it did not finish.
      mRoutines[i].stopped = mRoutines[i].stopped || finished;
    } catch (const std::exception& e) {
      Log::ErrorF("A routine's wait condition failed; the routine was stopped: {}", e.what());
      mRoutines[i].stopped = true;
    }
  }
  std::erase_if(mRoutines, [](const RunningRoutine& running) { return running.stopped; });
}

void MainLoop::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    StepOneFrame();
  }
}

void MainLoop::RunFor(double seconds) {
  constexpr double Tolerance = 1e-9; // sums of fixed steps land a hair short of whole seconds
  // At 1/60 steps, RunFor(0.05) ends after three frames; without the tolerance, a sum just short
  // of 0.05 would cost a fourth.
  const double end = mLoopTime + seconds - Tolerance;
  while (mLoopTime < end && !Application::IsQuitRequested()) {
    StepOneFrame();
  }
}

int MainLoop::RunUntilQuit() {
  while (!Application::IsQuitRequested()) {
    StepOneFrame();
  }
  return Application::ExitCode();
}

void MainLoop::TickClock() {
  if (mClock == Clock::Virtual) {
    Time::BeginFrame(mFixedStep);
    mLoopTime += mFixedStep;
    return;
  }
  const double now = Time::RealtimeSinceStartup();
  double delta = mFixedStep; // the first frame counts as one ordinary frame
  // Negative until the first real-clock frame has begun.
  if (mLastFrameStart >= 0.0) {
    delta = now - mLastFrameStart;
  } else if (Application::TargetFrameRate() > 0) {
    delta = 1.0 / Application::TargetFrameRate();
  }
  mLastFrameStart = now;
  mLoopTime += delta;
  // Only game time is capped: after a two-second stall mLoopTime grows by 2, but Time gets 1/3.
  Time::BeginFrame(std::min(delta, MaximumDeltaTime));
}

void MainLoop::RunHooks(Phase phase) {
  // A snapshot: hooks added meanwhile wait for the next frame, removed ones are skipped.
  // Its storage is kept between phases, so a steady frame allocates nothing; a nested
  // call finds the member empty and makes its own.
  std::vector<std::shared_ptr<Hook>> hooks = std::move(mHookSnapshot);
  hooks.clear();
  for (const auto& hook : mHooks) {
    if (hook->phase == phase) {
      hooks.push_back(hook);
    }
  }
  for (const auto& hook : hooks) {
    // RemoveHook set this after the snapshot was taken, for instance from an earlier hook of the
    // same phase.
    if (hook->removed) {
      continue;
    }
    try {
      hook->run();
    } catch (const std::exception& e) {
      Log::ErrorF("A {} hook of the main loop failed: {}", PhaseName(phase), e.what());
    }
  }
  hooks.clear();
  mHookSnapshot = std::move(hooks);
}

void MainLoop::RunEndOfFrameCallbacks() {
  std::vector<std::function<void()>> callbacks;
  // Callbacks added from here on land in the emptied member and run next frame, without disturbing
  // this loop.
  callbacks.swap(mEndOfFrame);
  for (auto& callback : callbacks) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::ErrorF("An end-of-frame callback failed: {}", e.what());
    }
  }
}

void MainLoop::PaceFrame() {
  const int frameRate = Application::TargetFrameRate();
  if (mClock != Clock::Real || frameRate <= 0) {
    return;
  }
  // Measured from the frame's start, so work counts towards it: at 50 frames per second, 5 ms of
  // work leaves 15 ms to sleep. A late frame does not sleep, and its delay is not made up later.
  const double frameEnd = mLastFrameStart + 1.0 / frameRate;
  const double wait = frameEnd - Time::RealtimeSinceStartup();
  if (wait > 0.0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

} // namespace Engine
