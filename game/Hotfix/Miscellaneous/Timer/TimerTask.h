#pragma once

class Timer;

// Base of every timed task. A task runs from its creation by the timer until
// DoEnd(); an ended task is never updated again and ending it twice is harmless.
// Tasks are shared: the timer keeps the running ones, the caller keeps the one it
// made (to pause or end it), so a task never dies while either still uses it.
class TimerTask {
public:
  virtual ~TimerTask() = default;

  // Remembers the timer that runs the task; variants compute their first run.
  virtual void DoStart(Timer* timer);
  // Takes the task out of its timer's list so it never runs again.
  virtual void DoEnd();
  // One frame's work; the base does nothing.
  virtual void DoUpdate() {}

  // True while the task is in its timer's list (from its creation until DoEnd or Recycle).
  bool IsRunning() const { return mInTimerList; }

protected:
  Timer* mTimer = nullptr; // the timer that runs the task, set by DoStart

private:
  friend class Timer;
  bool mInTimerList = false; // kept by the timer, so an ended task is never updated again
};
