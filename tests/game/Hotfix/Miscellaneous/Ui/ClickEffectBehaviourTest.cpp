/*
 * Injects mouse presses and releases into a running loop and checks that a click effect starts,
 * and the click sound is asked for, on the release and not on the press. Setup fills the effect
 * table, gives the effect manager a small prefab for each path in it and redirects the sound
 * presenter into a list. The test then compares the manager's playing count and that list with a
 * running total after each click. The table and the presenters are shared by the whole process, so
 * teardown empties them again.
 */
#include "game/Hotfix/Miscellaneous/Ui/ClickEffectBehaviour.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/GameDocument/Table/EffectTable.h"
#include "game/Hotfix/GamePlay/Effect/EffectComponentTypes.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "tests/game/Hotfix/Miscellaneous/Ui/WidgetFixture.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

std::string ClickEffectRow(const std::string& id, const std::string& path) {
  // A row is a JSON array of four strings ended by a newline, so several rows can be joined into
  // one table text.
  return nlohmann::json(std::vector<std::string>{id, "0", path, ""}).dump() + "\n";
}

class ClickEffect : public WidgetFixture {
protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Engine::RegisterAnimationComponents();
    RegisterEffectComponents();
    // The first row has an empty id and a column name in the path place; the three after it map an
    // effect id to a prefab path.
    EffectTable::instance().Load("Effect", ClickEffectRow("", "PathFileName") +
                                               ClickEffectRow("HuaBanDianJi_UI", "Test/Petals") +
                                               ClickEffectRow("PlayerDianJi_UI", "Test/Ring") +
                                               ClickEffectRow("DianJi_ZhanDou", "Test/Spark"));
    Engine::GameObject* cameraObject = loop->GetScene().CreateGameObject("SceneCamera");
    cameraObject->transform().SetPosition({30, 40, -10});
    cameraObject->AddComponent<Engine::Camera>();
    effects = loop->GetScene().CreateGameObject("Effects")->AddComponent<EffectManager>();
    for (const char* path : {"Test/Petals", "Test/Ring", "Test/Spark"}) {
      // Half a second is 30 frames, while the test steps only eight, so earlier effects are still
      // playing and the count adds up from case to case.
      const nlohmann::json root = {
          {"name", path}, {"components", {{{"type", "EffectController"}, {"fields", {{"lifeTime", 0.5}}}}}}};
      effects->SetEffectPrefab(path, Engine::Prefab::Parse(root.dump(), path));
    }
    // The id arrives as a view, so a string is built from it that stays valid after the call.
    Game::GetPresenters().playSound = [this](std::string_view id) { sounds.emplace_back(id); };
    behaviour = loop->GetScene().CreateGameObject("ClickEffect")->AddComponent<ClickEffectBehaviour>();
    loop->StepOneFrame();
  }
  void TearDown() override {
    // The callback holds a pointer to this fixture and must not outlive it.
    Game::GetPresenters().playSound = nullptr;
    EffectTable::instance().Clear();
    WidgetFixture::TearDown();
  }

  EffectManager* effects = nullptr;
  ClickEffectBehaviour* behaviour = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(ClickEffect, EveryReleaseOfTheMousePlaysTheTypesEffectWhereItCameUpAndTheClickSound) {
  EXPECT_EQ(ClickEffectBehaviour::instance.Get(), behaviour);
  struct Case {
    ClickEffectType type;
    const char* path;
  };
  const Case cases[] = {{ClickEffectType::HuaBan, "Test/Petals"},
                        {ClickEffectType::DianJi, "Test/Ring"},
                        {ClickEffectType::ZhanDou, "Test/Spark"}};
  size_t played = 0;
  for (const Case& c : cases) {
    behaviour->SetClickEffectType(c.type);
    // Screen y runs downwards here: 240 is 300 above the middle row at 540, which gives 40 + 300 /
    // 100 = 43 in the world, and x gives 30 + 500 / 100 = 35.
    const Engine::Vector2 at{1460, 240}; // 500 px right of the centre, 300 px up
    Press(at);
    EXPECT_EQ(effects->PlayingCount(), played) << "a press alone plays nothing";
    Release(at);
    ++played;
    ASSERT_EQ(effects->PlayingCount(), played);
    EXPECT_EQ(sounds.size(), played);
    EXPECT_EQ(sounds.back(), "ClickScreen");
    // Through the scene camera: 100 pixels a world unit around the camera at (30, 40).
    const Engine::Vector3 point = ClickEffectBehaviour::ScreenToEffectPoint(at);
    EXPECT_NEAR(point.x, 35.0F, 1e-3F);
    EXPECT_NEAR(point.y, 43.0F, 1e-3F);
  }
  behaviour->SetClickEffectType(static_cast<ClickEffectType>(7)); // no effect, still the sound
  Tap({100, 100});
  EXPECT_EQ(effects->PlayingCount(), played);
  EXPECT_EQ(sounds.size(), played + 1);
}

} // namespace
