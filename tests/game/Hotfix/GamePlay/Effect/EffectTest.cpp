/*
 * Plays effects from small prefabs built in memory and follows them until they return to the pool.
 * PlayEffectById looks up a row of the effect table, takes the prefab of its path, sends the row's
 * sound to the presentation hook and starts an EffectController. The main loop runs on a virtual
 * clock, so RunFor moves effects through life time and fade without real waiting. Component types,
 * table and prefabs must be in place before the first play, and SetUp installs them in that order.
 */
#include "engine/anim/AnimationComponents.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainLoop.h"
#include "engine/prefab/Prefab.h"
#include "game/Hotfix/GameDocument/Table/EffectTable.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Effect/EffectComponentTypes.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Effect/ParticleController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {
std::string EffectRow(const std::string& id, const std::string& type, const std::string& path,
                      const std::string& sound) {
  // Building the row as a JSON array leaves quoting and escaping to the library, and the line
  // break ends the row.
  return nlohmann::json(std::vector<std::string>{id, type, path, sound}).dump() + "\n";
}

// An effect prefab: the behaviour with the given settings, particles on a child.
std::shared_ptr<const Engine::Prefab> EffectPrefab(const nlohmann::json& settings) {
  // A setting that is not given here is missing from the prefab too, so the controller keeps its
  // own default for it.
  nlohmann::json fields = settings;
  const nlohmann::json root = {
      {"name", "Effect"},
      {"components",
       {{{"type", "EffectController"}, {"fields", fields}},
        {{"type", "ParticleController"}, {"fields", {{"particleSystemArray", nlohmann::json::array()}}}}}},
      {"children",
       {{{"name", "Particles"},
         {"components",
          {{{"type", "ParticleSystem"}, {"fields", {{"rate", 20}, {"lifetime", {0.5, 0.5}}}}}}}}}}};
  return Engine::Prefab::Parse(root.dump(), "test effect");
}

class EffectTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::RegisterAnimationComponents();
    RegisterEffectComponents();
    // The first row holds the column names. T1 and T2 share one prefab path and differ in type, so
    // a refused T2 cannot be blamed on its prefab.
    EffectTable::instance().Load(
        "Effect", EffectRow("", "Type", "PathFileName", "SoundId") +
                      EffectRow("T1", "0", "Test/Fading", "Boom") + EffectRow("T2", "1", "Test/Fading", "") +
                      EffectRow("T3", "0", "Test/FollowX", "") + EffectRow("T4", "0", "Test/Endless", ""));
    manager = loop.GetScene().CreateGameObject("Effects")->AddComponent<EffectManager>();
    manager->SetEffectPrefab("Test/Fading",
                             EffectPrefab({{"lifeTime", 2.0}, {"fadeOut", true}, {"fadeOutTime", 1.0}}));
    manager->SetEffectPrefab(
        "Test/FollowX", EffectPrefab({{"bindToNode", false}, {"followPositionX", true}, {"lifeTime", 0}}));
    manager->SetEffectPrefab("Test/Endless", EffectPrefab({{"lifeTime", 0}}));
    // The hook is static while the callback captures this fixture, so TearDown has to remove it
    // before the fixture is gone.
    GamePlayPresentation::SetSoundPlayer([this](std::string_view id) { sounds.emplace_back(id); });
  }
  void TearDown() override {
    GamePlayPresentation::SetSoundPlayer(nullptr);
    EffectTable::instance().Clear();
  }
  static Engine::ParticleSystem* Particles(EffectController* effect) {
    return effect->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
  }

  // Owns the scene and with it the manager, which the fixture only points to.
  Engine::MainLoop loop{Engine::MainLoop::Clock::Virtual};
  EffectManager* manager = nullptr;
  std::vector<std::string> sounds;
};

// The life time is 2 s and the fade 1 s. At 1.95 s particles are still emitted, at 2.05 s emission
// has stopped and the fade runs, at 2.95 s the object is still active, and at 3.05 s it is
// inactive and in the pool.
TEST_F(EffectTest, AFadingEffectStopsEmittingAtItsLifeTimeAndLeavesAfterItsFade) {
  EffectController* effect = manager->PlayEffectById("T1", {3, 4, 0}, nullptr);
  ASSERT_NE(effect, nullptr);
  // The z of 0 asked for is replaced by -10, while x is kept.
  EXPECT_EQ(effect->transform().Position().z, -10.0F);
  EXPECT_EQ(effect->transform().Position().x, 3.0F);
  EXPECT_EQ(sounds, std::vector<std::string>{"Boom"});
  loop.RunFor(1.95);
  EXPECT_TRUE(Particles(effect)->IsEmitting());
  loop.RunFor(0.1);
  EXPECT_TRUE(effect->IsFadingOut());
  EXPECT_FALSE(Particles(effect)->IsEmitting());
  EXPECT_TRUE(effect->gameObject().ActiveSelf());
  loop.RunFor(0.9);
  EXPECT_TRUE(effect->gameObject().ActiveSelf());
  loop.RunFor(0.1);
  EXPECT_FALSE(effect->gameObject().ActiveSelf());
  EXPECT_EQ(manager->PooledCount("Test/Fading"), 1);
  EXPECT_EQ(manager->PlayingCount(), 0U);
  // The next play of that path reuses it, afresh.
  EffectController* again = manager->PlayEffectById("T1", {0, 0, 0}, nullptr);
  // The same object comes back, so what the first run left behind, its fade and its inactive
  // state, has to be reset.
  EXPECT_EQ(again, effect);
  EXPECT_TRUE(again->active);
  EXPECT_FALSE(again->IsFadingOut());
}

TEST_F(EffectTest, OnlyEffectRowsOfTypeZeroArePlayed) {
  // T2 has a row and a prefab but type 1, while the second id has no row. Both give null and leave
  // nothing playing.
  EXPECT_EQ(manager->PlayEffectById("T2", {0, 0, 0}, nullptr), nullptr);
  EXPECT_EQ(manager->PlayEffectById("missing", {0, 0, 0}, nullptr), nullptr);
  EXPECT_EQ(manager->PlayingCount(), 0U);
}

TEST_F(EffectTest, AnEffectFollowingOnlyXKeepsItsOwnHeight) {
  Engine::GameObject* fighter = loop.GetScene().CreateGameObject("Fighter");
  fighter->transform().SetPosition({1, 1, 0});
  EffectController* effect = manager->PlayEffectById("T3", {1, 5, 0}, fighter);
  ASSERT_NE(effect, nullptr);
  // The fighter moves from (1, 1) to (6, 9). The effect takes over the 6 and keeps the height of 5
  // it was started with.
  fighter->transform().SetPosition({6, 9, 0});
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(effect->transform().Position().x, 6.0F);
  EXPECT_FLOAT_EQ(effect->transform().Position().y, 5.0F);
  ASSERT_NE(effect->GetTargetTransform(), nullptr);
  // Not bound to the fighter: an assist object sits under it instead, and goes when the effect stops.
  EXPECT_EQ(effect->gameObject().Parent(), nullptr);
  ASSERT_EQ(fighter->ChildCount(), 1U);
  EXPECT_EQ(fighter->GetChild(0)->Name(), "EffectAssist");
  effect->Stop();
  // The assist object is looked for after one more frame, which gives its removal time to take
  // effect.
  loop.RunFrames(1);
  EXPECT_EQ(fighter->ChildCount(), 0U);
  EXPECT_EQ(manager->PooledCount("Test/FollowX"), 1);
}

TEST_F(EffectTest, AnEndlessEffectRunsUntilStoppedAndStopAllTakesEveryoneBack) {
  EffectController* first = manager->PlayEffectById("T4", {0, 0, 0}, nullptr);
  EffectController* second = manager->PlayEffectById("T4", {1, 0, 0}, nullptr);
  ASSERT_NE(first, nullptr);
  // The first effect is still playing, so the second play must get another object instead of
  // sharing it.
  ASSERT_NE(second, first);
  // A life time of 0 means no end, so both must still be playing after 30 s.
  loop.RunFor(30.0);
  EXPECT_TRUE(first->active);
  EXPECT_EQ(manager->PlayingCount(), 2U);
  manager->StopAll();
  // No frame runs after StopAll, so both effects must be back in the pool by the time it returns.
  EXPECT_EQ(manager->PlayingCount(), 0U);
  EXPECT_EQ(manager->PooledCount("Test/Endless"), 2);
  EXPECT_FALSE(first->gameObject().ActiveSelf());
}
} // namespace
