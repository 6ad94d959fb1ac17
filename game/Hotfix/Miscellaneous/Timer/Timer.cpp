/*
 * Keeps the list of running tasks and updates them once per call. The create methods build a task
 * and pass it to Add, which starts and lists it; DoEnd on the task comes back through Recycle. The
 * mInTimerList flag mirrors membership in the list, so both have to change together.
 */
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

#include <algorithm>

Timer::~Timer() {
  for (const std::shared_ptr<TimerTask>& task : mTaskList) {
    task->mInTimerList = false;
    // With the pointer cleared, a later DoEnd does nothing instead of calling into a destroyed
    // timer.
    task->mTimer = nullptr;
  }
}

std::shared_ptr<RealtimeTimerTask> Timer::CreateRealtimeTask(float delay, int32_t count, float interval,
                                                             std::function<void()> callbackAction) {
  auto task = std::make_shared<RealtimeTimerTask>(delay, count, interval, std::move(callbackAction));
  Add(task);
  return task;
}

std::shared_ptr<IntervalTimerTask> Timer::CreateIntervalTask(float delay, int32_t count, float interval,
                                                             std::function<void()> callbackAction) {
  auto task = std::make_shared<IntervalTimerTask>(delay, count, interval, std::move(callbackAction));
  Add(task);
  return task;
}

void Timer::Add(std::shared_ptr<TimerTask> task) {
  // DoStart runs at creation, so a real-time task counts its first wait from here and not from the
  // first Update.
  task->DoStart(this);
  task->mInTimerList = true;
  mTaskList.push_back(std::move(task));
}

void Timer::Update() {
  if (mTaskList.empty()) {
    return;
  }
  // The walk holds its own copy: tasks may end themselves or others, or create
  // new ones, and no task may be freed while its update runs.
  const std::vector<std::shared_ptr<TimerTask>> walk = mTaskList;
  for (size_t i = walk.size(); i-- > 0;) {
    const std::shared_ptr<TimerTask>& task = walk[i];
    // The flag is read at each step because the copy still holds ended tasks: with A, B, C listed,
    // C ending A leaves B updated and A skipped.
    if (task && task->mInTimerList) {
      task->DoUpdate();
    }
  }
}

void Timer::Recycle(const TimerTask* timerTask) {
  if (timerTask == nullptr) {
    return;
  }
  auto it =
      std::find_if(mTaskList.begin(), mTaskList.end(),
                   [timerTask](const std::shared_ptr<TimerTask>& task) { return task.get() == timerTask; });
  // The flag is cleared before the erase, which may drop the last reference and free the task.
  if (it != mTaskList.end()) {
    (*it)->mInTimerList = false;
    mTaskList.erase(it);
  }
}

bool Timer::Contains(const TimerTask* timerTask) const {
  return std::any_of(mTaskList.begin(), mTaskList.end(),
                     [timerTask](const std::shared_ptr<TimerTask>& task) { return task.get() == timerTask; });
}
