/*
 * Ties a task to its timer and ends it through that timer's Recycle.
 */
#include "game/Hotfix/Miscellaneous/Timer/TimerTask.h"

#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

void TimerTask::DoStart(Timer* timer) {
  mTimer = timer;
}

void TimerTask::DoEnd() {
  if (mTimer != nullptr) {
    mTimer->Recycle(this);
  }
}
