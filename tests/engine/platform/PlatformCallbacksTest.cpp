/*
 * Checks the queue that carries calls from platform code, possibly on another thread, to named
 * receivers on the main thread. SendMessage just queues a call; DeliverPending, run directly or by
 * a frame of the main loop, hands the queued calls to the receivers. The fixture registers
 * receivers that record what they are given. Registrations and queue are static, so the fixture
 * clears both after each test.
 */
#include "engine/platform/PlatformCallbacks.h"

#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Delivered {
  std::string object;
  std::string method;
  std::string message;
  std::thread::id thread;
  // Leaves the thread out, so expected values can be written with an empty id; the threading test
  // compares it separately.
  bool operator==(const Delivered& other) const {
    return object == other.object && method == other.method && message == other.message;
  }
};

// Receivers that record every call they take; the method "Missing" is one they do not have.
class PlatformCallbacksTest : public ::testing::Test {
protected:
  // Unregisters first and delivers afterwards: calls still queued then find no receiver and are
  // dropped, instead of running a callback that points into a fixture about to be destroyed.
  void TearDown() override {
    for (const Engine::PlatformCallbacks::ReceiverId id : ids) {
      Engine::PlatformCallbacks::Unregister(id);
    }
    Engine::PlatformCallbacks::DeliverPending();
  }

  // The callback returns false to say that it has no such method, which makes the delivery log a
  // warning. The id is kept because TearDown needs it to unregister.
  void Receive(const std::string& object) {
    ids.push_back(Engine::PlatformCallbacks::Register(
        object, [this, object](const std::string& method, const std::string& message) {
          if (method == "Missing") {
            return false;
          }
          delivered.push_back({object, method, message, std::this_thread::get_id()});
          return true;
        }));
  }

  Engine::MainLoop loop;
  std::vector<Engine::PlatformCallbacks::ReceiverId> ids;
  std::vector<Delivered> delivered;
};

TEST_F(PlatformCallbacksTest, CallsFromAnotherThreadArriveOnTheMainThreadInOrderInTheNextFrame) {
  Receive("Receiver");
  std::thread platform([] {
    for (int i = 0; i < 3; ++i) {
      Engine::PlatformCallbacks::SendMessage("Receiver", "OnLoginFinished", "uid=" + std::to_string(i));
    }
  });
  // Joining first means all three sends are finished, so an empty list shows that sending does not
  // deliver.
  platform.join();
  EXPECT_TRUE(delivered.empty()) << "nothing is delivered inside the sender's call";
  EXPECT_EQ(Engine::PlatformCallbacks::PendingCount(), 3U);

  loop.StepOneFrame();
  ASSERT_EQ(delivered.size(), 3U);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(delivered[i].message, "uid=" + std::to_string(i));
    EXPECT_EQ(delivered[i].thread, std::this_thread::get_id());
  }
  EXPECT_EQ(Engine::PlatformCallbacks::PendingCount(), 0U);
}

TEST_F(PlatformCallbacksTest, CallsWithoutAReceiverOrMethodAreLoggedAndDropped) {
  Receive("Old");
  Receive("Receiver");
  Receive("Receiver"); // the latest registration of a name takes its calls
  // Removes "Old", the first registered; the two receivers named "Receiver" stay.
  Engine::PlatformCallbacks::Unregister(ids[0]);

  Engine::Log::Capture capture;
  Engine::PlatformCallbacks::SendMessage("Old", "OnVideoClosed", "a");
  Engine::PlatformCallbacks::SendMessage("Nobody", "OnVideoClosed", "b");
  Engine::PlatformCallbacks::SendMessage("Receiver", "Missing", "c");
  Engine::PlatformCallbacks::SendMessage("Receiver", "OnVideoClosed", "d");
  // The count covers every call taken from the queue, including the three that are dropped.
  EXPECT_EQ(Engine::PlatformCallbacks::DeliverPending(), 4U);

  EXPECT_EQ(delivered, (std::vector<Delivered>{{"Receiver", "OnVideoClosed", "d", {}}}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no object named \"Old\""));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no object named \"Nobody\""));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "object \"Receiver\" has no method Missing"));
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 3U);
}

TEST_F(PlatformCallbacksTest, ACallMadeWhileDeliveringWaitsForTheNextDelivery) {
  // Answers just the message "first" with a new call; answering each one would keep the queue
  // filled for ever.
  ids.push_back(Engine::PlatformCallbacks::Register(
      "Echo", [this](const std::string& method, const std::string& message) {
        delivered.push_back({"Echo", method, message, {}});
        if (message == "first") {
          Engine::PlatformCallbacks::SendMessage("Echo", method, "second");
        }
        return true;
      }));
  Engine::PlatformCallbacks::SendMessage("Echo", "OnShowMessage", "first");
  // Returns 1 although the callback queued a second call meanwhile. Delivering that too in the
  // same run would let receivers that answer each other hold up a frame without end.
  EXPECT_EQ(Engine::PlatformCallbacks::DeliverPending(), 1U);
  EXPECT_EQ(delivered.size(), 1U);
  EXPECT_EQ(Engine::PlatformCallbacks::DeliverPending(), 1U);
  ASSERT_EQ(delivered.size(), 2U);
  EXPECT_EQ(delivered[1].message, "second");
}

} // namespace
