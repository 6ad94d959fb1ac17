// Raising a game event against a plain list of callbacks, and one timer frame
// against a plain walk over the same tasks, in the same run.

#include "bench/common/Goals.h"
#include "engine/core/Time.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"
#include "game/Hotfix/Miscellaneous/Timer/Timer.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs two pairs of benchmarks, each doing like work once through the game's class and once
// through a bare loop. In the event pair eight listeners add up the values they receive; in the
// timer pair WaitingTasks builds sixteen tasks with the same settings for both sides, so the
// difference lies in how they are walked. The goals in main cap the slowdown at 2 for events and
// 2.5 for the timer.
constexpr int Handlers = 8;
constexpr int Tasks = 16;

struct Listener {
  int64_t sum = 0;
  void OnValue(int value) { sum += value; }
};

void BM_EventRaise_PlainCallbacks(benchmark::State& state) {
  std::vector<Listener> listeners(Handlers);
  std::vector<std::function<void(int)>> callbacks;
  for (Listener& listener : listeners) {
    // Capturing by reference holds because the vector has its full size from the start; growing it
    // would move the listeners.
    callbacks.emplace_back([&listener](int value) { listener.OnValue(value); });
  }
  int value = 0;
  for (auto _ : state) {
    for (const auto& callback : callbacks) {
      // The value rises for each callback, so the first pass hands out 1 to 8, while the event
      // benchmark gives all its listeners one value per pass.
      callback(++value);
    }
  }
  // Using a sum after the loop keeps the compiler from dropping the additions as dead work.
  benchmark::DoNotOptimize(listeners.front().sum);
}
BENCHMARK(BM_EventRaise_PlainCallbacks);

void BM_EventRaise_MulticastEvent(benchmark::State& state) {
  std::vector<Listener> listeners(Handlers);
  MulticastEvent<int> event;
  for (Listener& listener : listeners) {
    event.Add({&listener, &Listener::OnValue});
  }
  int value = 0;
  for (auto _ : state) {
    event.Invoke(++value);
  }
  benchmark::DoNotOptimize(listeners.front().sum);
}
BENCHMARK(BM_EventRaise_MulticastEvent);

// Tasks that are waiting for their next run, as the game's tasks are on almost every frame.
std::vector<std::shared_ptr<RealtimeTimerTask>> WaitingTasks(Timer* timer) {
  std::vector<std::shared_ptr<RealtimeTimerTask>> tasks;
  for (int i = 0; i < Tasks; ++i) {
    if (timer != nullptr) {
      tasks.push_back(timer->CreateRealtimeTask(1.0e6F, -1, 1.0F, [] {}));
    } else {
      tasks.push_back(std::make_shared<RealtimeTimerTask>(1.0e6F, -1, 1.0F, [] {}));
      // No timer owns these tasks, so they are started by hand.
      tasks.back()->DoStart(nullptr);
    }
  }
  return tasks;
}

void BM_TimerFrame_PlainWalk(benchmark::State& state) {
  Engine::Time::UseVirtualClock(true);
  std::vector<std::shared_ptr<RealtimeTimerTask>> tasks = WaitingTasks(nullptr);
  for (auto _ : state) {
    // The index is tested before it is lowered, so the body sees 15 down to 0, and an empty list
    // is never entered.
    for (size_t i = tasks.size(); i-- > 0;) {
      tasks[i]->DoUpdate();
    }
  }
}
BENCHMARK(BM_TimerFrame_PlainWalk);

void BM_TimerFrame_Timer(benchmark::State& state) {
  Engine::Time::UseVirtualClock(true);
  Timer timer;
  std::vector<std::shared_ptr<RealtimeTimerTask>> tasks = WaitingTasks(&timer);
  for (auto _ : state) {
    timer.Update();
  }
}
BENCHMARK(BM_TimerFrame_Timer);

} // namespace

int main(int argc, char** argv) {
  Bench::AddSlowdownGoal("event raise vs plain callbacks", "BM_EventRaise_MulticastEvent",
                         "BM_EventRaise_PlainCallbacks", 2.0);
  Bench::AddSlowdownGoal("timer frame vs plain walk", "BM_TimerFrame_Timer", "BM_TimerFrame_PlainWalk", 2.5);
  return Bench::RunWithGoals(argc, argv);
}
