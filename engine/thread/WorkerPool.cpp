/*
 * Feeds a locked queue to a fixed set of threads. Run adds work and wakes one worker; each worker
 * takes the front piece, runs it outside the lock, and then signals WaitIdle. mMutex guards the
 * queue, the busy count and the stop flag.
 */
#include "engine/thread/WorkerPool.h"

#include "engine/core/Log.h"

#include <exception>

namespace Engine {

WorkerPool::WorkerPool(unsigned threads) {
  // With no threads, queued work would never run and WaitIdle would block for good.
  if (threads == 0) {
    threads = 1;
  }
  for (unsigned i = 0; i < threads; ++i) {
    mThreads.emplace_back([this] { WorkerLoop(); });
  }
}

WorkerPool::~WorkerPool() {
  {
    // Setting the flag under the lock keeps a worker from missing the wake-up between testing its
    // condition and going to sleep.
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  for (std::thread& thread : mThreads) {
    thread.join();
  }
}

void WorkerPool::Run(std::function<void()> work) {
  {
    std::lock_guard lock(mMutex);
    mQueue.push_back(std::move(work));
  }
  mWake.notify_one();
}

// Must not be called from inside queued work: that piece counts as busy, so the wait could not
// end.
void WorkerPool::WaitIdle() {
  std::unique_lock lock(mMutex);
  mIdle.wait(lock, [this] { return mQueue.empty() && mBusy == 0; });
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(1);
  return pool;
}

void WorkerPool::WorkerLoop() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
      // Waking with an empty queue means the pool is stopping. Testing the queue rather than the
      // flag lets remaining work drain first.
      if (mQueue.empty()) {
        return;
      }
      work = std::move(mQueue.front());
      mQueue.pop_front();
      // Counted under the same lock as the removal, so WaitIdle cannot see an empty queue and no
      // busy worker while this piece is still pending.
      ++mBusy;
    }
    try {
      work();
    } catch (const std::exception& e) {
      // Background work reports its own failures; anything escaping is a bug we still log.
      Log::ErrorF("Background work failed: {}", e.what());
    }
    {
      std::lock_guard lock(mMutex);
      --mBusy;
    }
    mIdle.notify_all();
  }
}

} // namespace Engine
