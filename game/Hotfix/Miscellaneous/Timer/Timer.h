#pragma once

#include "game/Hotfix/Miscellaneous/Timer/IntervalTimerTask.h"
#include "game/Hotfix/Miscellaneous/Timer/RealtimeTimerTask.h"
#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Runs repeating tasks once per frame (GameMain's frame step calls Update). The
// game's periodic work (auto-save, the game mode's tick, the hero's automatic
// fight) runs as real-time tasks. Keep the returned task to end it with DoEnd();
// end the previous task before creating its replacement. Main thread only.
class Timer : public Singleton<Timer> {
public:
  Timer() = default;
  // The tasks still held by their callers forget the timer, so ending them later is harmless.
  ~Timer();

  std::shared_ptr<RealtimeTimerTask> CreateRealtimeTask(float delay, int32_t count, float interval,
                                                        std::function<void()> callbackAction);
  std::shared_ptr<IntervalTimerTask> CreateIntervalTask(float delay, int32_t count, float interval,
                                                        std::function<void()> callbackAction);

  // Updates every task that was running when the frame began, from the last to
  // the first, each once: a task ending itself or another never makes a task
  // skip the frame or run twice; a task ended during the walk is not updated,
  // and one created during it waits for the next frame.
  void Update();
  // Takes the task out of the list; null and unknown tasks are ignored.
  void Recycle(const TimerTask* timerTask);

  size_t TaskCount() const { return mTaskList.size(); }
  bool Contains(const TimerTask* timerTask) const;

private:
  void Add(std::shared_ptr<TimerTask> task);

  std::vector<std::shared_ptr<TimerTask>> mTaskList; // running tasks in creation order
};
