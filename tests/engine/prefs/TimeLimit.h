#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Runs `work` on a thread of its own and waits for it at most `limit`. A case that hangs
// (a reader blocked on a FIFO, a loop that never ends) cannot be stopped from outside, so
// the test process then ends at once with the case's name instead of waiting for CTest.
inline void WithinTimeLimit(std::chrono::milliseconds limit, const std::string& what,
                            const std::function<void()>& work) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::thread worker([&] {
    work();
    const std::lock_guard lock(mutex);
    done = true;
    finished.notify_one();
  });
  std::unique_lock lock(mutex);
  if (!finished.wait_for(lock, limit, [&] { return done; })) {
    std::fprintf(stderr, "FAILED: \"%s\" did not finish within %lld ms\n", what.c_str(),
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(1);
  }
  lock.unlock();
  worker.join();
}
