#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/loop/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// The phases of one frame, in the order they run.
enum class Phase { Input, Update, LateUpdate, Animation, Draw, EndOfFrame };

// The main loop: owns the scene and runs frames. One frame is, in this order:
//   clock tick (Time::BeginFrame) → Input hooks → Update hooks → Start and Update of the
//   scene's components → routines → LateUpdate hooks → LateUpdate of the components → Animation hooks →
//   Draw hooks → EndOfFrame hooks, the one-shot end-of-frame callbacks and routines waiting for
//   the end of the frame → deferred destroys
//   → (real clock) sleep to honour Application::TargetFrameRate.
// Whatever is created during a frame (in a hook, a callback or a component) starts in the
// next frame. Rooms register their per-frame work as hooks: input polls in Input, web requests deliver
// in Update, animations and tweens advance in Animation, the renderer draws in Draw.
// Clocks: Virtual (headless and tests: every frame is FixedStep() long, runs as fast as the
// machine goes, repeatable) or Real (a window: frame length measured on the steady clock).
class MainLoop {
public:
  enum class Clock { Virtual, Real };
  using HookId = uint64_t;
  static constexpr double DefaultFixedStep = 1.0 / 60.0;
  // A real-clock frame counts at most this long in DeltaTime (after a stall or a suspend).
  static constexpr double MaximumDeltaTime = 1.0 / 3.0;

  // Restarts Time on the chosen clock and becomes Current().
  explicit MainLoop(Clock clock = Clock::Virtual, double fixedStep = DefaultFixedStep);
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // The loop that was made last and still lives, or null.
  static MainLoop* Current();
  // A number unique to this loop in the process (rooms that attach hooks remember it).
  uint64_t Id() const { return mId; }

  Scene& GetScene() { return mScene; }
  Clock GetClock() const { return mClock; }
  double FixedStep() const { return mFixedStep; }

  // Hooks run in ascending order, then in registration order. A hook added while its phase
  // runs first runs in the next frame; a removed one never runs again.
  HookId AddHook(Phase phase, std::function<void()> hook, int order = 0);
  void RemoveHook(HookId id);
  // Runs once at the end of the current frame (before the deferred destroys), or of the
  // next frame when called after this frame's end-of-frame work.
  void CallAtEndOfFrame(std::function<void()> callback);

  // Runs a routine at once up to its first wait, then resumes it each frame after the
  // Update pass once what it waits for is ready. With an owner, the routine ends when the
  // owner is destroyed and waits while the owner's object is inactive.
  using RoutineId = uint64_t;
  RoutineId StartRoutine(Routine routine, Handle<Component> owner = {});
  // Ends a routine where it waits (its locals are destroyed); unknown or finished ids are ignored.
  void StopRoutine(RoutineId id);
  bool IsRoutineRunning(RoutineId id) const;

  void StepOneFrame();
  void RunFrames(int frames);
  // Runs frames until this much time has passed on the loop's own clock (unscaled, so a
  // paused game still ends the run) or a quit is requested.
  void RunFor(double seconds);
  // Runs until Application::Quit; returns the exit code.
  int RunUntilQuit();

private:
  struct Hook {
    HookId id;
    Phase phase;
    int order;
    std::function<void()> run;
    bool removed = false; // removed while a snapshot of its phase still holds it
  };

  struct RunningRoutine {
    RoutineId id;
    Routine routine;
    Handle<Component> owner;
    bool owned;           // an owner was given (a null handle then means it is gone)
    bool stopped = false; // StopRoutine was called
  };

  void TickClock();
  void RunRoutines(bool endOfFramePass);
  void RunHooks(Phase phase);
  void RunEndOfFrameCallbacks();
  void PaceFrame();

  Scene mScene;
  Clock mClock;
  double mFixedStep;
  uint64_t mId;
  HookId mNextHookId = 1;
  std::vector<std::shared_ptr<Hook>> mHooks;        // sorted by phase, then order, then id
  std::vector<std::shared_ptr<Hook>> mHookSnapshot; // reused storage of RunHooks' snapshot
  std::vector<std::function<void()>> mEndOfFrame;
  std::vector<RunningRoutine> mRoutines; // in the order they were started
  RoutineId mNextRoutineId = 1;
  double mLastFrameStart = -1.0; // real clock: when the previous frame began (realtime seconds)
  double mLoopTime = 0.0;        // unscaled seconds this loop has run
  bool mInFrame = false;         // a frame is running (frames do not nest)
};

} // namespace Engine
