/*
 * Hands callbacks from worker threads to the main thread through a queue guarded by one mutex.
 * Initialize fixes which thread counts as main, Post either runs or queues, and Update drains.
 * Callbacks run with the mutex released, so they may post again.
 */
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"

MainThreadSynchronizationContext& MainThreadSynchronizationContext::Instance() {
  static MainThreadSynchronizationContext instance;
  return instance;
}

void MainThreadSynchronizationContext::Initialize() {
  std::lock_guard lock(mQueueMutex);
  mMainThreadId = std::this_thread::get_id();
  mConcurrentQueue = {};
}

bool MainThreadSynchronizationContext::IsMainThread() const {
  std::lock_guard lock(mQueueMutex);
  return std::this_thread::get_id() == mMainThreadId;
}

void MainThreadSynchronizationContext::Post(Callback callback, void* state) {
  if (!callback) {
    return;
  }
  if (IsMainThread()) {
    callback(state);
    return;
  }
  // Locked only after IsMainThread has returned: that call takes the same non-recursive mutex.
  std::lock_guard lock(mQueueMutex);
  mConcurrentQueue.push([cb = std::move(callback), state] { cb(state); });
}

void MainThreadSynchronizationContext::Update() {
  size_t count = 0;
  {
    std::lock_guard lock(mQueueMutex);
    count = mConcurrentQueue.size();
  }
  for (size_t i = 0; i < count; ++i) {
    {
      std::lock_guard lock(mQueueMutex);
      // The queue can be shorter than `count` if a callback called Initialize, which empties it.
      if (mConcurrentQueue.empty()) {
        return;
      }
      mTempAction = std::move(mConcurrentQueue.front());
      mConcurrentQueue.pop();
    }
    // Let go of the callback (and what it holds) also when it throws.
    struct Release {
      std::function<void()>& action;
      ~Release() { action = nullptr; }
    } release{mTempAction};
    mTempAction();
  }
}
