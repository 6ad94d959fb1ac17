#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelManager.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
using P = PropertyItemTable;

// A hero and a slime on a small map fight until one dies. The test only presses "attack" for the hero
// and lets the slime strike when its clock allows, as the player and the monster AI would; every blow
// lands at the "Attack" frame of the real model clips, and the hero's blows fly as bullet 200.
TEST(HeadlessFightTest, AHeroAndAMonsterFightUntilOneDies) {
  if (!HasGeneratedPrefabs()) {
    GTEST_SKIP() << "the generated model prefabs are staged by the build's art step";
  }
  Engine::Random::Seed(2024);
  TestWorld world(12, 8);
  world.SetWall(5, 5);
  Hero* hero = world.CreateHero({3, 3});
  Monster* monster = world.CreateMonster(1001, {4, 4});
  const float heroMaxLife = hero->GetPropertyValue(P::MaxLife);
  int heroBlows = 0;
  int monsterBlows = 0;
  hero->OnPositionChangedEvent.Clear();
  world.loop.AddHook(Engine::Phase::Update, [&] {
    if (!world.IsLive(monster) || !monster->IsAlive() || !hero->IsAlive()) {
      return;
    }
    if (hero->GetActorData()->actorState == ActorState::Idle) {
      hero->BeginAttack();
      heroBlows += hero->GetActorData()->actorState == ActorState::Attack ? 1 : 0;
    }
    if (monster->monsterData->CanAttack() && monster->IsInAttackDistance(hero)) {
      monster->SetTargetActor(hero);
      monster->BeginAttack();
      monsterBlows += monster->GetActorData()->actorState == ActorState::Attack ? 1 : 0;
    }
  });
  double seconds = 0.0;
  while (seconds < 60.0 && monster->IsAlive() && hero->IsAlive()) {
    world.Run(0.1);
    seconds += 0.1;
  }
  ASSERT_FALSE(monster->IsAlive() && hero->IsAlive()) << "nobody died in a minute";
  EXPECT_FALSE(monster->IsAlive()) << "the slime is far weaker than the hero";
  EXPECT_EQ(monster->murdererFightActor.Get(), hero);
  EXPECT_EQ(world.monsterDeaths, 1);
  EXPECT_GE(heroBlows, 2);
  EXPECT_GE(monsterBlows, 1);
  EXPECT_LT(hero->GetPropertyValue(P::Life), heroMaxLife) << "the slime's melee landed";
  EXPECT_FALSE(world.TextsOf(hero).empty());
  EXPECT_FALSE(world.TextsOf(monster).empty());
  EXPECT_GT(std::count(world.effects.begin(), world.effects.end(), "400"), 0) << "bullet 200 bursts";

  // The death plays out: the clip ends ("DieEnd"), the model fades for a second ("FadeOut"), the
  // monster leaves the scene and its model goes back to the pool.
  EXPECT_EQ(monster->GetActorData()->actorState, ActorState::Die);
  int deadEvents = 0;
  monster->OnDeadEvent.Add(
      EventHandler<FightActor*>::Owned(&deadEvents, [&deadEvents](FightActor*) { ++deadEvents; }));
  world.Run(3.0);
  EXPECT_EQ(deadEvents, 1);
  EXPECT_EQ(world.recycledMonsters, 1);
  EXPECT_FALSE(world.IsLive(monster));
  EXPECT_EQ(ModelManager::Instance().PooledCount(51001), 1U);
  EXPECT_FALSE(world.sceneInfo.GetCellInfo(4, 4)->HasActor());
  // The hero finishes its swing and stands idle with nothing left to hit.
  world.Run(1.0);
  EXPECT_EQ(hero->GetActorData()->actorState, ActorState::Idle);
  EXPECT_TRUE(hero->IsAlive());
}
} // namespace
