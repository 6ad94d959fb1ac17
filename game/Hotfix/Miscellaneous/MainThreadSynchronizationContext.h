#pragma once

#include <functional>
#include <mutex>
#include <queue>
#include <thread>

// Carries work from other threads to the main thread. A worker posts a
// callback; the main loop runs it on its next frame. A post made on the main
// thread runs at once, inside the caller.
class MainThreadSynchronizationContext {
public:
  using Callback = std::function<void(void*)>;

  static MainThreadSynchronizationContext& Instance();

  // The calling thread becomes the main thread; the queue is emptied.
  void Initialize();
  void Post(Callback callback, void* state = nullptr);
  void Post(std::function<void()> callback) {
    Post([cb = std::move(callback)](void*) { cb(); }, nullptr);
  }
  // Runs the callbacks queued before this call, in posting order; later posts wait for the next frame.
  void Update();
  bool IsMainThread() const;

private:
  std::thread::id mMainThreadId = std::this_thread::get_id();
  mutable std::mutex mQueueMutex; // the queue's own lock: producers are any threads
  std::queue<std::function<void()>> mConcurrentQueue;
  std::function<void()> mTempAction;
};
