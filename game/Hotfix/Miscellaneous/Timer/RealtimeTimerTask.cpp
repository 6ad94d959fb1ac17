#include "game/Hotfix/Miscellaneous/Timer/RealtimeTimerTask.h"

#include "engine/core/Time.h"

RealtimeTimerTask::RealtimeTimerTask(float delay, int32_t count, float interval,
                                     std::function<void()> callbackAction)
    : count(count), delay(delay), interval(interval), callbackAction(std::move(callbackAction)) {}

void RealtimeTimerTask::DoStart(Timer* timer) {
  TimerTask::DoStart(timer);
  mRealtimeTime = Engine::Time::RealtimeSinceStartup() + delay + interval;
}

void RealtimeTimerTask::DoUpdate() {
  if (Engine::Time::RealtimeSinceStartup() < mRealtimeTime) {
    return;
  }
  if (count != -1) {
    ++mCount;
    if (mCount >= count) {
      DoEnd(); // leaves the list; this run still completes
    }
  }
  if (callbackAction) {
    callbackAction();
  }
  // Read the clock again: a long callback pushes the next run back.
  mRealtimeTime = Engine::Time::RealtimeSinceStartup() + interval;
}
