#pragma once

#include "game/Hotfix/Miscellaneous/Timer/TimerTask.h"

#include <cstdint>
#include <functional>

// A task measured in real time: unaffected by the time scale and by pauses of
// the game. The first run comes `delay` + `interval` seconds after DoStart, the
// later ones `interval` seconds after the previous run ended. At most one run
// happens per frame however late the frame is; missed runs are not made up.
class RealtimeTimerTask : public TimerTask {
public:
  RealtimeTimerTask(float delay, int32_t count, float interval, std::function<void()> callbackAction);

  void DoStart(Timer* timer) override;
  void DoUpdate() override;

  int32_t count;                        // number of runs; -1 = unlimited
  float delay;                          // extra wait in seconds before the first run
  float interval;                       // seconds between runs
  std::function<void()> callbackAction; // the work; may be empty

  int32_t RunCount() const { return mCount; }
  double NextRunTime() const { return mRealtimeTime; }

private:
  int32_t mCount = 0;         // runs so far
  double mRealtimeTime = 0.0; // real time of the next run (seconds since start; double keeps long runs exact)
};
