/*
 * Checks how callbacks travel from worker threads to the main thread: a worker's Post queues the
 * callback and Update runs the queue on the thread that calls it, while a Post from the main
 * thread runs at once. The context is a singleton, so SetUp calls Initialize to make the test's
 * thread the main one and to start with an empty queue. The tests join their workers before
 * calling Update, which fixes what is queued at that moment. They also cover posts made during a
 * drain, a change of main thread and a callback that throws.
 */
#include "game/Hotfix/Miscellaneous/MainThreadSynchronizationContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class MainThreadSynchronizationContextTest : public ::testing::Test {
protected:
  void SetUp() override { context.Initialize(); }
  void TearDown() override { context.Update(); }

  MainThreadSynchronizationContext& context = MainThreadSynchronizationContext::Instance();
};

TEST_F(MainThreadSynchronizationContextTest, WorkerPostsRunOnTheMainThreadInTheNextFrameInOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      // The index is copied because the loop variable is gone by the time the callback runs. The
      // vectors need no lock, since the callbacks touch them on the main thread after the join.
      context.Post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the frame drains the queue";

  context.Update();
  ASSERT_EQ(order.size(), 100U);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_EQ(threads[static_cast<size_t>(i)], mainThread);
  }
}

TEST_F(MainThreadSynchronizationContextTest, PostsFromSeveralWorkersAllArriveAndEachWorkerKeepsItsOrder) {
  constexpr int Workers = 4;
  constexpr int PostsEach = 250;
  std::vector<std::vector<int>> seen(Workers);
  std::vector<std::thread> workers;
  for (int w = 0; w < Workers; ++w) {
    workers.emplace_back([&, w] {
      for (int i = 0; i < PostsEach; ++i) {
        // Each callback appends to its own worker's list, so the test fixes the order within a
        // worker but leaves the interleaving between workers open.
        context.Post([&, w, i] { seen[static_cast<size_t>(w)].push_back(i); });
      }
    });
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  context.Update();
  for (int w = 0; w < Workers; ++w) {
    ASSERT_EQ(seen[static_cast<size_t>(w)].size(), static_cast<size_t>(PostsEach));
    for (int i = 0; i < PostsEach; ++i) {
      EXPECT_EQ(seen[static_cast<size_t>(w)][static_cast<size_t>(i)], i);
    }
  }
}

TEST_F(MainThreadSynchronizationContextTest, MainThreadPostRunsBeforePostReturns) {
  int state = 7;
  int seenState = 0;
  bool ran = false;
  // The state pointer reaches the callback as its argument, and a local can serve as state because
  // the callback has finished when Post returns.
  context.Post(
      [&](void* s) {
        ran = true;
        seenState = *static_cast<int*>(s);
      },
      &state);
  EXPECT_TRUE(ran);
  EXPECT_EQ(seenState, 7);
}

TEST_F(MainThreadSynchronizationContextTest, CallbacksPostedDuringTheDrainWaitForTheNextFrame) {
  std::vector<int> order;
  std::thread first([&] {
    context.Post([&] {
      order.push_back(1);
      // A worker posting while the drain runs: its callback waits for the next frame.
      std::thread late([&] { context.Post([&] { order.push_back(3); }); });
      // Joining inside a callback works only if Update does not hold a lock that Post needs while
      // it runs callbacks; otherwise the two threads would wait for each other forever.
      late.join();
    });
    context.Post([&] { order.push_back(2); });
  });
  first.join();
  context.Update();
  // Number 3 was already queued when this Update returned, yet it is left for the next one.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  context.Update();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadSynchronizationContextTest, InitializeMakesTheCallerTheMainThreadAndEmptiesTheQueue) {
  bool stale = false;
  std::thread worker([&] { context.Post([&] { stale = true; }); });
  worker.join();

  bool workerRanAtOnce = false;
  std::thread newMain([&] {
    // The main thread role moves to this thread, so its Post below runs directly instead of being
    // queued.
    context.Initialize();
    context.Post([&] { workerRanAtOnce = true; });
  });
  newMain.join();
  EXPECT_TRUE(workerRanAtOnce) << "the thread that initialized is the main thread";
  EXPECT_FALSE(context.IsMainThread());

  // Gives the role back to the test's thread, so that IsMainThread is true here again and TearDown
  // drains from the main thread.
  context.Initialize();
  context.Update();
  EXPECT_FALSE(stale) << "Initialize empties the queue";
  EXPECT_TRUE(context.IsMainThread());
}

TEST_F(MainThreadSynchronizationContextTest, ThrowingCallbackReachesTheFrameAndTheRestWaitsForTheNextDrain) {
  std::vector<int> order;
  auto held = std::make_shared<int>(1);
  std::thread worker([&] {
    context.Post([&, held] {
      order.push_back(1);
      throw std::runtime_error("posted work failed");
    });
    context.Post([&] { order.push_back(2); });
  });
  worker.join();
  // Once held is reset, the copy captured by the queued callback is the last owner, so watch
  // expires exactly when that callback is destroyed.
  std::weak_ptr<int> watch = held;
  held.reset();
  // The first callback throws out of Update after recording 1; the second stays queued and runs in
  // the next Update.
  EXPECT_THROW(context.Update(), std::runtime_error);
  EXPECT_EQ(order, (std::vector<int>{1}));
  EXPECT_TRUE(watch.expired()) << "the failed callback and what it captured are let go";
  context.Update();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
