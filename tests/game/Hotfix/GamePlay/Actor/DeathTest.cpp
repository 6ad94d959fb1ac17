/*
 * Follows fighters from the fatal message to their removal from the world. A message takes life
 * below zero, the fighter is marked dead and its killer remembered, and the end of the death clip
 * then lets it leave. The last test covers the animation callbacks that drive this and what they
 * log.
 */
#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
using P = PropertyItemTable;

TEST(DeathTest, TheHerosDeathTakesItsMinionsAndIsReportedAndHeard) {
  TestWorld world(8, 8);
  Hero* hero = world.CreateHero({3, 3});
  Minion* first = world.CreateMinion(1001, {2, 3});
  Minion* second = world.CreateMinion(1001, {4, 3});
  ASSERT_EQ(hero->GetMinionCount(), 2);
  Monster* monster = world.CreateMonster(1001, {3, 4});
  // A life of 10 against the change of -50 below makes this one message fatal.
  SetProperties(*hero, {{10, 10}, {100, 1}});
  hero->OnReceiveBattleMessage(
      MakeMessage(monster, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -50}}));
  EXPECT_FALSE(hero->IsAlive());
  EXPECT_FALSE(first->IsAlive());
  EXPECT_FALSE(second->IsAlive());
  EXPECT_EQ(world.heroDeaths, 1);
  EXPECT_EQ(world.sounds.back(), "sfx_dmg1_male");
  EXPECT_EQ(hero->murdererFightActor.Get(), monster);
  // Dead is final: nothing more lands and nothing regenerates.
  const float life = hero->GetPropertyValue(P::Life);
  hero->OnReceiveBattleMessage(
      MakeMessage(monster, MessageSource::Potion, CritMode::NoCrit, {{P::Life, 500}}));
  // Long enough for regeneration to fall due, so unchanged life shows that the dead are passed
  // over.
  world.Run(11.0);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Life), life);
}

TEST(DeathTest, WithoutAModelTheDeadLeaveAtTheEndOfTheirDeathClip) {
  TestWorld world(8, 8);
  Hero* hero = world.CreateHero({3, 3});
  Minion* minion = world.CreateMinion(1001, {2, 3});
  Monster* monster = world.CreateMonster(1001, {5, 5});
  // The element type is spelled out because a Minion pointer and a Monster pointer would not
  // deduce to one common type.
  for (FightActor* fighter : std::initializer_list<FightActor*>{minion, monster}) {
    fighter->modelComponent->DestroyModel();
    SetProperties(*fighter, {{10, 10}, {100, 1}});
    fighter->OnReceiveBattleMessage(
        MakeMessage(hero, MessageSource::Skill, CritMode::NoCrit, {{P::Life, -50}}));
    ASSERT_FALSE(fighter->IsAlive());
    // With the model gone, the test itself reports the end of the clip.
    fighter->OnAnimationEnd(Actor::DieEndString);
  }
  // One, although two fighters died: the minion does not count as a recycled monster.
  EXPECT_EQ(world.recycledMonsters, 1);
  EXPECT_EQ(hero->GetMinionCount(), 0) << "the hero lets its minion go";
  // One frame is run before asking whether the two are gone.
  world.Frames(1);
  EXPECT_FALSE(world.IsLive(monster));
  EXPECT_FALSE(world.IsLive(minion));
  EXPECT_TRUE(world.IsLive(hero));
}

TEST(DeathTest, UnknownAnimationEventsAreLoggedAndLoopEndsAreNot) {
  TestWorld world(4, 4);
  Hero* hero = world.CreateHero({1, 1});
  Engine::Log::Capture capture;
  hero->OnAnimationComplete(Actor::IdleEndString);
  hero->OnAnimationComplete(Actor::MoveEndString);
  // The hero is alive here, and even so the end of a death clip logs nothing.
  hero->OnAnimationEnd(Actor::DieEndString);
  EXPECT_TRUE(capture.Lines().empty());
  hero->OnFrame("Wave");
  hero->OnAnimationEnd("Bow");
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2U);
  // An unknown frame event is logged as its bare name, while an unknown clip end is an error.
  EXPECT_EQ(lines[0].text, "Wave");
  EXPECT_EQ(lines[1].level, Engine::LogLevel::Error);
}
} // namespace
