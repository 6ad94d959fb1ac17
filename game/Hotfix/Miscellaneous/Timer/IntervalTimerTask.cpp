/*
 * Fills two accumulators in turn, the delay once and the interval before each run, leaving
 * DoUpdate early while either is short.
 */
#include "game/Hotfix/Miscellaneous/Timer/IntervalTimerTask.h"

#include "engine/core/Time.h"

IntervalTimerTask::IntervalTimerTask(float delay, int32_t count, float interval,
                                     std::function<void()> callbackAction)
    : count(count), delay(delay), interval(interval), callbackAction(std::move(callbackAction)) {}

void IntervalTimerTask::Reset() {
  mDelay = 0.0F;
  mInterval = 0.0F;
  mCount = 0;
}

void IntervalTimerTask::DoUpdate() {
  if (!mRunning) {
    return;
  }
  const float dt = Engine::Time::DeltaTime();
  if (mDelay < delay) {
    mDelay += dt;
    return;
  }
  if (mInterval < interval) {
    mInterval += dt;
    return;
  }
  // Subtracting instead of zeroing keeps the overshoot: 1.2 accumulated against an interval of 1.0
  // carries 0.2 into the next round.
  mInterval -= interval;
  if (count != -1) {
    ++mCount;
    if (mCount >= count) {
      DoEnd();
    }
  }
  if (callbackAction) {
    callbackAction();
  }
}
