// What one frame of the scene costs against the plainest way to do the same work.
#include "bench/common/Goals.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/loop/MainLoop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Objects = 2000;
constexpr int ComponentsPerObject = 3;

// The same small piece of work in both runs: move a little each frame.
struct Mover : Engine::Component {
  float speed = 0.01F;
  void Update() override {
    transform().SetLocalPosition(transform().LocalPosition() + Engine::Vector3{speed, 0, 0});
  }
};

// Baseline: objects with a position in a vector, components as virtual calls, nothing else.
struct PlainObject {
  Engine::Vector3 position;
};
struct PlainComponent {
  virtual ~PlainComponent() = default;
  virtual void Update() = 0;
};
struct PlainMover : PlainComponent {
  explicit PlainMover(PlainObject& o) : object(o) {}
  PlainObject& object;
  float speed = 0.01F;
  void Update() override { object.position += Engine::Vector3{speed, 0, 0}; }
};

void BM_PlainVirtualUpdates(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainObject>> objects;
  std::vector<std::unique_ptr<PlainComponent>> components;
  for (int i = 0; i < Objects; ++i) {
    objects.push_back(std::make_unique<PlainObject>());
    for (int c = 0; c < ComponentsPerObject; ++c) {
      components.push_back(std::make_unique<PlainMover>(*objects.back()));
    }
  }
  for (auto _ : state) {
    for (auto& component : components) {
      component->Update();
    }
    benchmark::DoNotOptimize(objects.front()->position);
  }
}

// Ours: the whole frame of the main loop (start pass, update and late passes, hooks, destroys).
void BM_MainLoopFrame(benchmark::State& state) {
  Engine::MainLoop loop;
  for (int i = 0; i < Objects; ++i) {
    Engine::GameObject* object = loop.GetScene().CreateGameObject("mover");
    for (int c = 0; c < ComponentsPerObject; ++c) {
      object->AddComponent<Mover>();
    }
  }
  loop.StepOneFrame();
  for (auto _ : state) {
    loop.StepOneFrame();
  }
  benchmark::DoNotOptimize(loop.GetScene().GetRoot(0)->transform().Position());
}

// Reading through a handle against reading through a raw pointer.
void BM_RawPointerReads(benchmark::State& state) {
  Engine::Scene scene;
  std::vector<Mover*> movers;
  for (int i = 0; i < Objects; ++i) {
    movers.push_back(scene.CreateGameObject("m")->AddComponent<Mover>());
  }
  for (auto _ : state) {
    float sum = 0;
    for (Mover* mover : movers) {
      sum += mover->speed;
    }
    benchmark::DoNotOptimize(sum);
  }
}

void BM_HandleReads(benchmark::State& state) {
  Engine::Scene scene;
  std::vector<Engine::Handle<Mover>> movers;
  for (int i = 0; i < Objects; ++i) {
    movers.emplace_back(scene.CreateGameObject("m")->AddComponent<Mover>());
  }
  for (auto _ : state) {
    float sum = 0;
    for (const auto& handle : movers) {
      if (Mover* mover = handle.Get()) {
        sum += mover->speed;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

} // namespace

BENCHMARK(BM_PlainVirtualUpdates);
BENCHMARK(BM_MainLoopFrame);
BENCHMARK(BM_RawPointerReads);
BENCHMARK(BM_HandleReads);

int main(int argc, char** argv) {
  // The whole frame (clock, hooks, start queue, activation and destruction checks, handles'
  // life tokens spread over the heap) for a near-empty Update: at most 4x the bare calls.
  Bench::AddSlowdownGoal("frame-vs-plain-updates", "BM_MainLoopFrame", "BM_PlainVirtualUpdates", 4.0);
  Bench::AddSlowdownGoal("handle-vs-raw-pointer", "BM_HandleReads", "BM_RawPointerReads", 3.0);
  return Bench::RunWithGoals(argc, argv);
}
