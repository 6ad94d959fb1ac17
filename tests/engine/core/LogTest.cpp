/*
 * Checks that a Log::Capture collects the lines logged during its own lifetime, both when captures
 * nest and when several threads log at once.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

using Engine::Log;
using Engine::LogLevel;

TEST(Log, CaptureSeesLinesOfEveryLevelAndNests) {
  Log::Capture outer;
  Log::Info("one");
  {
    // The inner capture misses "one", logged before it began. It does not keep its lines from the
    // outer one, which ends up with all three.
    Log::Capture inner;
    Log::WarningF("two {}", 2);
    Log::Error("three");
    EXPECT_EQ(inner.Lines().size(), 2U);
    EXPECT_TRUE(inner.Contains(LogLevel::Warning, "two 2"));
    EXPECT_FALSE(inner.Contains(LogLevel::Info, "one"));
  }
  EXPECT_EQ(outer.Count(LogLevel::Info), 1U);
  EXPECT_EQ(outer.Count(LogLevel::Warning), 1U);
  EXPECT_TRUE(outer.Contains(LogLevel::Error, "three"));
  EXPECT_FALSE(outer.Contains(LogLevel::Error, "one"));
}

TEST(Log, LinesFromWorkerThreadsAreAllKept) {
  Log::Capture capture;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < 100; ++i) {
        Log::Info("worker line");
      }
    });
  }
  // Counting has to wait until the threads are done; 4 threads of 100 lines must give exactly 400.
  for (auto& w : workers) {
    w.join();
  }
  EXPECT_EQ(capture.Count(LogLevel::Info), 400U);
}
