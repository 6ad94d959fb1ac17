/*
 * Runs the art generator on a one-row model table in a temporary folder, then loads the prefab it
 * wrote through the engine and plays it in a scene. The generated folder serves as the engine's
 * resources path, and the component types are registered before the prefab is loaded. The test
 * moves the animation on itself in fixed steps, so the events heard and the frames shown follow
 * from the number of steps, not from the clock.
 */
#include "app/tools/artgen/core/Generator.h"
#include "engine/anim/AnimationComponents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stands in for the game's model components, which live in the game's own rooms.
class GameSide : public Engine::Component {};

// A generated model, loaded and played the way the game plays it: the attack raises
// "Attack" at its blow and "AttackEnd" when it ends, on the renderer's atlas frames.
TEST(GeneratedModel, LoadsIntoAnAnimatorThatPlaysEveryStateWithItsEvents) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  const fs::path root = fs::temp_directory_path() / ("artgen-model-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "txt");
  std::ofstream(root / "txt/Model.txt") << "[\"50000\", \"Prefab/Model/50000\"]\n";
  std::ofstream(root / "looks.json") << "{}";
  ASSERT_TRUE(ArtGen::Generate({root / "txt", root / "looks.json", root / "out"}));

  Engine::RegisterEngineComponents();
  Engine::RegisterAnimationComponents();
  // The three names share one empty class: the prefab needs a type behind each name, not its
  // behaviour.
  for (const char* name : {"ModelController", "AnimationEventListener", "DynamicDepthController"})
    Engine::PrefabRegistry::RegisterType<GameSide>(name, nullptr);
  const auto previousRoot = Engine::Application::ResourcesPath();
  Engine::Application::SetResourcesPath(root / "out");
  {
    // The block closes before the path is put back and the folder removed, so the scene and the
    // prefab are gone before their files are.
    Engine::Log::Capture capture;
    Engine::Scene scene;
    auto prefab = Engine::Prefab::Load("Prefab/Model/50000");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* model = Engine::Instantiate(*prefab, nullptr, &scene);
    ASSERT_NE(model, nullptr);
    auto* animator = model->GetComponent<Engine::Animator>();
    auto* renderer = model->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(model->GetComponent<Engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(model->FindChild("StatusBar"), nullptr);
    EXPECT_EQ(animator->StateCount(), 5u * 9u); // Attack, Die, Idle, Move, Skill × facings 0 … 8
    EXPECT_EQ(animator->CurrentState(), "Idle4");
    EXPECT_EQ(renderer->FrameName(), "Idle_Down_0");

    std::vector<std::string> heard;
    animator->AddEventListener(
        [&](Engine::AnimationEventChannel, const std::string& parameter) { heard.push_back(parameter); });
    // Facing 6 is drawn with the Attack_Right frames mirrored, hence the flip here and the frame
    // name below.
    ASSERT_TRUE(animator->Play("Attack6"));
    EXPECT_TRUE(renderer->FlipX());
    // Forty steps of 1/60 s make about 0.67 s, enough for the attack to reach its end event.
    for (int frame = 0; frame < 40; ++frame)
      Engine::AnimationSystem::Advance(1 / 60.0F, 1 / 60.0F);
    EXPECT_EQ(heard, (std::vector<std::string>{"Attack", "AttackEnd"}));
    EXPECT_EQ(renderer->FrameName(), "Attack_Right_5");
    // The listener keeps adding to this same vector, so the attack's two entries must go before
    // the skill's are compared.
    heard.clear();
    ASSERT_TRUE(animator->Play("Skill1"));
    for (int frame = 0; frame < 40; ++frame)
      Engine::AnimationSystem::Advance(1 / 60.0F, 1 / 60.0F);
    EXPECT_EQ(heard, (std::vector<std::string>{"Skill", "SkillEnd"}));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
  }
  Engine::Application::SetResourcesPath(previousRoot);
  fs::remove_all(root);
}

} // namespace
