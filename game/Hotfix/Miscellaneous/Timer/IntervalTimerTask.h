#pragma once

#include "game/Hotfix/Miscellaneous/Timer/TimerTask.h"

#include <cstdint>
#include <functional>

// A task measured in scaled frame time (Engine::Time::DeltaTime). Each frame it
// either accumulates time or runs its callback, never both: first `delay` is
// accumulated, then `interval`, and the callback runs on the frame after the
// accumulated interval reached `interval`. An interval of 0 runs the callback on
// every frame once the delay has passed. It can be paused and continued.
class IntervalTimerTask : public TimerTask {
public:
  IntervalTimerTask(float delay, int32_t count, float interval, std::function<void()> callbackAction);

  void DoUpdate() override;

  void Pause() { mRunning = false; }
  void Continue() { mRunning = true; }
  // Starts the delay, the interval and the run count over.
  void Reset();
  // Fills the interval so the next update runs the callback (once the delay has passed).
  void Complete() { mInterval = interval; }

  bool IsPaused() const { return !mRunning; }
  int32_t RunCount() const { return mCount; }

  int32_t count;                        // number of runs; -1 = unlimited
  float delay;                          // scaled seconds before the interval counting begins
  float interval;                       // scaled seconds between runs
  std::function<void()> callbackAction; // the work; may be empty

private:
  bool mRunning = true;   // paused when false
  int32_t mCount = 0;     // runs so far
  float mDelay = 0.0F;    // delay accumulated so far
  float mInterval = 0.0F; // interval time accumulated so far
};
