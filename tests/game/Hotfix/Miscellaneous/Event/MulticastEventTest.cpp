/*
 * Pins the behaviour of the event class: who counts as the same handler, in which order handlers
 * run, and what happens when the list changes during a raise. Handlers come as member functions,
 * free functions or owned callables, and all write to one log through a global pointer, so a
 * single vector shows the sequence. Changes made by a running handler are the delicate part: a
 * removal takes effect at once, while an addition waits for the next raise. An exception leaves
 * the raise early and passes through to the caller.
 */
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A free function has no object to keep a log in, so the log is reached through this pointer. It
// is valid only between SetUp and TearDown; calling a handler outside that span would go through
// null.
std::vector<std::string>* gLog = nullptr;

struct Listener {
  std::string name;
  void OnValue(int value) { gLog->push_back(name + ":" + std::to_string(value)); }
  void OnOther(int value) { gLog->push_back(name + " other:" + std::to_string(value)); }
  void OnConstValue(int value) const { gLog->push_back(name + " const:" + std::to_string(value)); }
};

void FreeHandler(int value) {
  gLog->push_back("free:" + std::to_string(value));
}

class MulticastEventTest : public ::testing::Test {
protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }

  std::vector<std::string> log;
  MulticastEvent<int> event;
  Listener a{"a"};
  Listener b{"b"};
};

TEST_F(MulticastEventTest, HandlerAddedTwiceRunsTwiceAndRemovedOnceRunsOnce) {
  struct Case {
    const char* kind;
    // Builds a new handler on each call. Adding and removing separate but equal ones shows that a
    // match goes by value, not by instance.
    std::function<EventHandler<int>()> make;
    std::string line;
  };
  // The const pointer selects the form of the handler that takes a const member function.
  const Listener* constA = &a;
  const std::vector<Case> cases = {
      {"member", [&] { return EventHandler<int>(&a, &Listener::OnValue); }, "a:5"},
      {"const member", [&] { return EventHandler<int>(constA, &Listener::OnConstValue); }, "a const:5"},
      {"free", [] { return EventHandler<int>(&FreeHandler); }, "free:5"},
      {"owned",
       [&] {
         // An owned callable cannot be compared, so it is known by its owner and the number given
         // with it, here &a and 3.
         return EventHandler<int>::Owned(
             &a, [](int v) { FreeHandler(v); }, 3);
       },
       "free:5"},
  };
  for (const Case& c : cases) {
    log.clear();
    // The event is shared by all cases of the loop, so each starts from an empty list.
    event.Clear();
    event.Add(c.make());
    event.Add(c.make());
    event.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{c.line, c.line})) << c.kind;

    log.clear();
    // One Remove takes out one occurrence, so the handler added twice still runs once.
    event.Remove(c.make());
    event.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{c.line})) << c.kind;

    log.clear();
    event.Remove(c.make());
    event.Remove(c.make()); // never added any more: harmless
    event.Invoke(5);
    EXPECT_TRUE(log.empty()) << c.kind;
  }
}

TEST_F(MulticastEventTest, IdentityIsObjectAndFunctionTogether) {
  event.Add({&a, &Listener::OnValue});
  event.Add({&b, &Listener::OnValue});
  event.Add({&a, &Listener::OnOther});
  event.Add(EventHandler<int>::Owned(
      &a, [](int) { gLog->push_back("owned 1"); }, 1));
  event.Add(EventHandler<int>::Owned(
      &a, [](int) { gLog->push_back("owned 2"); }, 2));

  // None of these equals a handler in the list.
  event.Remove({&b, &Listener::OnOther});
  // The callable may be null here, as it plays no part in the match. The owner differs in this
  // line, the number in the next.
  event.Remove(EventHandler<int>::Owned(&b, nullptr, 1));
  event.Remove(EventHandler<int>::Owned(&a, nullptr, 3));
  event.Remove(&FreeHandler);
  EXPECT_EQ(event.Count(), 5U);

  // Two of the five go: a's OnValue and the owned one with number 1. Another function of the same
  // object, the same function of another object and another number all stay.
  event.Remove({&a, &Listener::OnValue});
  event.Remove(EventHandler<int>::Owned(&a, nullptr, 1));
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a other:1", "owned 2"}));
}

TEST_F(MulticastEventTest, HandlersRunInTheOrderTheyWereAddedAndRemoveTakesTheLastOccurrence) {
  event += {&a, &Listener::OnValue};
  event += &FreeHandler;
  event += {&b, &Listener::OnValue};
  event += &FreeHandler;
  event += {&a, &Listener::OnValue};
  // The list is a, free, b, free, a, and the last a goes. Taking the first instead would log free,
  // b, free, a.
  event -= {&a, &Listener::OnValue};
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:2", "free:2", "b:2", "free:2"}));
}

TEST_F(MulticastEventTest, EmptyEventDoesNothing) {
  EXPECT_TRUE(event.IsEmpty());
  event.Invoke(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(MulticastEventTest, ChangesDuringARaise) {
  // The first handler removes b's handler and adds a new one.
  event.Add(EventHandler<int>::Owned(this, [this](int) {
    log.push_back("changer");
    // The removal shows in the count at once, although the raise is still running over the list:
    // two handlers become one.
    event.Remove({&b, &Listener::OnValue});
    EXPECT_EQ(event.Count(), 1U);
    event.Add(&FreeHandler);
  }));
  event.Add({&b, &Listener::OnValue});
  event.Invoke(4);
  EXPECT_EQ(log, (std::vector<std::string>{"changer"})) << "a removed handler is not called; a new one waits";
  EXPECT_EQ(event.Count(), 2U);

  log.clear();
  // Added without a number, so it is removed without one too; the owner alone then tells it apart
  // from the other handler here.
  event.Remove(EventHandler<int>::Owned(this, nullptr));
  event.Invoke(4);
  EXPECT_EQ(log, (std::vector<std::string>{"free:4"}));
}

TEST_F(MulticastEventTest, HandlerRaisingTheSameEventAgain) {
  // a's handler runs in both raises; the nested raise removes b's handler before the outer reaches it.
  int depth = 0;
  event.Add({&a, &Listener::OnValue});
  event.Add(EventHandler<int>::Owned(this, [&](int value) {
    // Only the outermost call goes in. The nested raise reaches this handler again with depth 1,
    // so it does nothing and the recursion ends.
    if (depth++ == 0) {
      event.Remove({&b, &Listener::OnValue});
      event.Invoke(value + 1);
    }
  }));
  event.Add({&b, &Listener::OnValue});
  // The outer raise logs a:1, then the second handler removes b and raises 2, which logs a:2. Back
  // in the outer raise, b is next but already removed, so it is skipped.
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2"}));
  EXPECT_EQ(event.Count(), 2U);
  log.clear();
  event.Clear();
  event.Invoke(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(MulticastEventTest, HandlerThatThrowsStopsTheRaiseAndReachesTheRaiser) {
  event.Add({&a, &Listener::OnValue});
  event.Add(EventHandler<int>::Owned(this, [](int) { throw std::runtime_error("handler failed"); }));
  event.Add({&b, &Listener::OnValue});
  // The handler before the throwing one has run and the one after it has not. The exception
  // removes nothing, so all three handlers stay in the list.
  EXPECT_THROW(event.Invoke(9), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"a:9"}));
  EXPECT_EQ(event.Count(), 3U);
}

} // namespace
