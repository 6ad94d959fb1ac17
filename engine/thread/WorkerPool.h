#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

// A small pool of worker threads for background work (the table parser).
// Work runs in the order it was queued; the destructor finishes queued work.
class WorkerPool {
public:
  explicit WorkerPool(unsigned threads = 1);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Run(std::function<void()> work);
  // Blocks until every queued piece of work has finished (tests, shutdown).
  void WaitIdle();

  // The process's shared pool with one worker.
  static WorkerPool& Shared();

private:
  void WorkerLoop();

  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  std::deque<std::function<void()>> mQueue;
  unsigned mBusy = 0;
  bool mStopping = false;
  std::vector<std::thread> mThreads;
};

} // namespace Engine
