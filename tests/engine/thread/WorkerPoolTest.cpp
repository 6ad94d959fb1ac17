/*
 * Checks a task pool with tasks that write to captured locals, which the test thread reads back
 * once the pool has drained, through WaitIdle or the destructor. A single worker gives the first
 * two tests their fixed order.
 */
#include "engine/thread/WorkerPool.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Engine::WorkerPool;

TEST(WorkerPool, RunsQueuedWorkInOrderOffTheCallingThread) {
  WorkerPool pool(1);
  std::vector<int> order;
  std::thread::id worker;
  for (int i = 0; i < 50; ++i) {
    pool.Run([&, i] {
      order.push_back(i);
      worker = std::this_thread::get_id();
    });
  }
  // The tasks write to order and worker without a lock, so the test must not read them before this
  // wait.
  pool.WaitIdle();
  ASSERT_EQ(order.size(), 50U);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(order[static_cast<size_t>(i)], i);
  }
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(WorkerPool, AFailingTaskIsLoggedAndLaterWorkStillRuns) {
  Engine::Log::Capture capture;
  WorkerPool pool(1);
  bool ranAfter = false;
  pool.Run([] { throw std::runtime_error("bad row"); });
  pool.Run([&] { ranAfter = true; });
  pool.WaitIdle();
  EXPECT_TRUE(ranAfter);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "bad row"));
}

TEST(WorkerPool, DestructorFinishesQueuedWork) {
  // Atomic because two workers may increment it at once.
  std::atomic<int> done{0};
  {
    WorkerPool pool(2);
    for (int i = 0; i < 20; ++i) {
      pool.Run([&] { ++done; });
    }
  }
  EXPECT_EQ(done.load(), 20);
}
