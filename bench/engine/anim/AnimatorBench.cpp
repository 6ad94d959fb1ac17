// A crowd of animated models for one frame: our animator (atlas kept, frame set only when it
// changes, events by time) against the straightforward way (look the atlas up by path and
// set the frame by name on every model every frame).

#include "app/tools/artgen/core/Atlas.h"
#include "bench/common/Goals.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Models = 300;
constexpr float Frame = 1 / 60.0F;

// One atlas of 6 walk frames under a temporary resources folder.
struct World {
  World() {
    root = std::filesystem::temp_directory_path() / ("bench-anim-" + std::to_string(::getpid()));
    ArtGen::AtlasBuilder atlas("Walker");
    for (int i = 0; i < 6; ++i)
      atlas.Add({"Move_Right_" + std::to_string(i), 32, 32});
    atlas.Write(root / "Atlas");
    Engine::Application::SetResourcesPath(root);
    scene = std::make_unique<Engine::Scene>();
    for (int i = 0; i < Models; ++i) {
      auto* object = scene->CreateGameObject("Model" + std::to_string(i));
      renderers.push_back(object->AddComponent<Engine::SpriteRenderer>());
      auto* animator = object->AddComponent<Engine::Animator>();
      Engine::AnimationClip clip;
      clip.name = "Move_Right";
      clip.atlas = "Atlas/Walker";
      for (int f = 0; f < 6; ++f)
        clip.frames.push_back("Move_Right_" + std::to_string(f));
      clip.frameRate = 12;
      clip.loop = true;
      clip.events = {{6, Engine::AnimationEventChannel::Complete, "MoveEnd"}};
      animator->AddClip(clip);
      animator->AddState("Move2", "Move_Right");
      animator->AddEventListener([this](Engine::AnimationEventChannel, const std::string&) { ++events; });
      animator->Play("Move2");
      animators.push_back(animator);
    }
  }
  ~World() {
    scene.reset();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::unique_ptr<Engine::Scene> scene;
  std::vector<Engine::SpriteRenderer*> renderers;
  std::vector<Engine::Animator*> animators;
  std::vector<std::string> names{"Move_Right_0", "Move_Right_1", "Move_Right_2",
                                 "Move_Right_3", "Move_Right_4", "Move_Right_5"};
  long events = 0;
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_AnimatorFrame(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state)
    Engine::AnimationSystem::Advance(Frame, Frame);
  benchmark::DoNotOptimize(world.events);
}
BENCHMARK(BM_AnimatorFrame);

// The baseline: every model's frame by atlas path and name each frame, and its own clock.
void BM_NaiveFrame(benchmark::State& state) {
  World& world = TheWorld();
  std::vector<float> clocks(world.renderers.size(), 0.0F);
  long events = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < world.renderers.size(); ++i) {
      const float before = clocks[i];
      clocks[i] += Frame;
      if (static_cast<int>(clocks[i] * 12 / 6) != static_cast<int>(before * 12 / 6))
        ++events;
      const int frame = static_cast<int>(clocks[i] * 12) % 6;
      world.renderers[i]->SetFrame("Atlas/Walker", world.names[static_cast<size_t>(frame)]);
    }
  }
  benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_NaiveFrame);

} // namespace

int main(int argc, char** argv) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
  Bench::AddSpeedupGoal("animator_frame_speedup", "BM_NaiveFrame", "BM_AnimatorFrame", 1.5);
  return Bench::RunWithGoals(argc, argv);
}
