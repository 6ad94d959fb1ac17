#include "app/tools/artgen/core/Generator.h"
#include "engine/anim/AnimationComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Stands in for the game's own components named by the generated prefabs.
class GamePart : public Engine::Component {};

// The art of the game's real tables and scene maps: every prefab the generator writes loads,
// copies without a logged fault, shows a frame its atlas has, and its animators start.
TEST(ShippedArt, EveryGeneratedPrefabCopiesCleanlyWithFramesItsAtlasesHave) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  const fs::path source = TARN_SOURCE_DIR;
  const fs::path out = fs::temp_directory_path() / ("artgen-shipped-" + std::to_string(::getpid()));
  fs::remove_all(out);
  ASSERT_TRUE(ArtGen::Generate({source / "assets/Resources/Document/txt",
                                source / "app/tools/artgen/looks.json", out, source / "assets/Resources"}));

  Engine::RegisterEngineComponents();
  Engine::RegisterAnimationComponents();
  for (const char* name : {"ModelController", "AnimationEventListener", "DynamicDepthController",
                           "StaticDepthController", "BulletController", "ParticleController",
                           "EffectController", "FocusTarget", "MapController", "EffectTextItemView"})
    Engine::PrefabRegistry::RegisterType<GamePart>(name, nullptr);
  const auto previousRoot = Engine::Application::ResourcesPath();
  Engine::Application::SetResourcesPath(out);
  size_t prefabs = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Atlas")
      continue;
    const std::string assetPath = fs::relative(entry.path(), out).replace_extension().generic_string();
    SCOPED_TRACE(assetPath);
    Engine::Log::Capture capture;
    Engine::Scene scene;
    auto prefab = Engine::Prefab::Load(assetPath);
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* root = Engine::Instantiate(*prefab, nullptr, &scene);
    ASSERT_NE(root, nullptr);
    for (auto* renderer : root->GetComponentsInChildren<Engine::SpriteRenderer>(true))
      EXPECT_FALSE(renderer->FrameName().empty()) << renderer->gameObject().Name();
    for (auto* animator : root->GetComponentsInChildren<Engine::Animator>(true)) {
      // Floating texts wait to be played; everything else starts at once.
      if (assetPath.rfind("Prefab/EffectText/", 0) == 0) {
        EXPECT_TRUE(animator->HasState("ToTop") && animator->HasState("ToTopRight"));
        continue;
      }
      EXPECT_FALSE(animator->CurrentState().empty()) << animator->gameObject().Name();
      EXPECT_GT(animator->StateCount(), 0u);
    }
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0u);
    ++prefabs;
  }
  // Models, bullets, effects, the focus marker and the maps of the shipped tables.
  EXPECT_GT(prefabs, 50u);
  Engine::Application::SetResourcesPath(previousRoot);
  fs::remove_all(out);
}

} // namespace
