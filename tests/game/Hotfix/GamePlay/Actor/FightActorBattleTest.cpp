/*
 * Sends battle messages to fighters and checks the resulting life, floating texts, sounds, states
 * and targets. Each case sets the properties that decide a blow, builds a message with a sender, a
 * source and a crit mode, and hands it to the receiver. The source matters as much as the numbers:
 * it decides whether a message can be dodged, can crit, feeds life back or plays a hit. Life
 * persists between messages, so tests compare with a value taken just before or set it anew.
 */
#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
using P = PropertyItemTable;

// A hero that remembers the trigger events raised on it.
class TriggerHero : public Hero {
public:
  std::vector<SkillTriggerEventType> events;
  // Records the event first and then passes it on, so the hero still reacts as usual.
  void OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject) override {
    events.push_back(eventType);
    Hero::OnTriggerEvent(eventType, parameterObject);
  }
};

class FightActorBattleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fixed seed makes the hit and crit rolls the same on every run.
    Engine::Random::Seed(7);
    // The world takes ownership, and the fixture keeps a plain pointer that is valid as long as
    // the world holds the hero.
    hero = world.Adopt(std::make_unique<TriggerHero>(),
                       std::shared_ptr<HeroData>(HeroData::CreateHeroData("u")), {2, 2});
    // Set by hand, because this hero comes in through Adopt.
    world.hero = hero;
    monster = world.CreateMonster(1001, {3, 2});
    // Sure hits, no crits, no defence unless a case sets them.
    SetProperties(*hero, {{10, 1000}, {50, 50}, {60, 2}, {90, 100}, {100, 100}, {110, 0}, {120, 100}});
    SetProperties(*monster, {{10, 100000}, {50, 10}, {60, 1}, {90, 100}, {100, 100}, {110, 0}, {120, 100}});
    // Drops what the set-up itself produced, so that a test sees just its own texts and sounds.
    world.texts.clear();
    world.sounds.clear();
  }
  float Life(FightActor* fighter) { return fighter->GetPropertyValue(P::Life); }

  TestWorld world{10, 10};
  TriggerHero* hero = nullptr;
  Monster* monster = nullptr;
};

// A blow is attack times power divided by defence, with defence counted as at least 1; a crit
// doubles it, and the Life pair is added untouched. So -50 * 2 / 25 = -4, a defence of 0.5 gives
// -100 and not -200, and -10 * 1 - 3 = -13.
TEST_F(FightActorBattleTest, BlowNumbers) {
  struct Case {
    const char* name;
    float attack, power, defense, lifePair;
    CritMode crit;
    float expected;
  };
  const Case cases[] = {
      {"defence below 1 counts as 1", -50, 2, 0.5F, 0, CritMode::NoCrit, -100},
      {"defence divides", -50, 2, 25, 0, CritMode::NoCrit, -4},
      {"no power, no blow", -50, 0, 1, 0, CritMode::MustCrit, 0},
      {"a life pair alone ignores defence and crit", 0, 0, 25, -7, CritMode::MustCrit, -7},
      {"must crit doubles", -10, 1, 1, 0, CritMode::MustCrit, -20},
      {"blow and life pair add up", -10, 1, 1, -3, CritMode::NoCrit, -13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetProperties(*monster, {{10, 100000}, {70, c.defense}, {100, 100}, {120, 100}});
    // Life carries over from case to case, so the change is measured and not the total.
    const float before = Life(monster);
    BattleMessage* message = MakeMessage(hero, MessageSource::Attack, c.crit,
                                         {{P::Attack, c.attack}, {P::Power, c.power}, {P::Life, c.lifePair}});
    EXPECT_TRUE(monster->OnReceiveBattleMessage(message));
    EXPECT_NEAR(Life(monster) - before, c.expected, 1e-3);
  }
}

// With 80 against 80 and 100 against 100 both chances reach their limits: a blow always lands and
// never crits. One miss would show as 0 and one crit as -20. The 500 blows cost 5000 of 1000000
// life, so the monster cannot die midway.
TEST_F(FightActorBattleTest, EqualCritAndResistanceNeverCritsAndEqualAccuracyAndDodgeNeverMiss) {
  SetProperties(*hero, {{10, 1000}, {90, 80}, {110, 100}});
  SetProperties(*monster, {{10, 1000000}, {100, 80}, {120, 100}});
  for (int i = 0; i < 500; ++i) {
    const float before = Life(monster);
    monster->OnReceiveBattleMessage(
        MakeMessage(hero, MessageSource::Attack, CritMode::CanCrit, {{P::Attack, -10}, {P::Power, 1}}));
    ASSERT_FLOAT_EQ(Life(monster) - before, -10.0F) << "blow " << i;
  }
}

// The crit chance is the ratio of crit to resistance minus one: 150 / 100 - 1 = 0.5.
TEST_F(FightActorBattleTest, CritChanceFollowsTheRatioAboveResistance) {
  SetProperties(*hero, {{10, 1000}, {90, 100}, {110, 150}});
  SetProperties(*monster, {{10, 1000000}, {100, 100}, {120, 100}});
  int crits = 0;
  for (int i = 0; i < 2000; ++i) {
    const float before = Life(monster);
    monster->OnReceiveBattleMessage(
        MakeMessage(hero, MessageSource::Attack, CritMode::CanCrit, {{P::Attack, -10}, {P::Power, 1}}));
    // A normal blow takes 10 and a crit 20, so -15 separates them with room for float error.
    crits += Life(monster) - before < -15.0F ? 1 : 0;
  }
  // The standard deviation over 2000 rolls is about 0.011, so a tolerance of 0.05 is wide enough
  // for chance and still catches a wrong formula.
  EXPECT_NEAR(crits / 2000.0, 0.5, 0.05);
}

// Accuracy 0 against dodge 100 misses every time. The miss is decided ahead of the crit mode, so
// even MustCrit does no harm, and the dodge text is the sole visible effect.
TEST_F(FightActorBattleTest, AMissShowsDodgeAndNeitherHurtsNorHits) {
  SetProperties(*hero, {{10, 1000}, {90, 0}});
  SetProperties(*monster, {{10, 1000}, {100, 100}});
  const float before = Life(monster);
  monster->OnReceiveBattleMessage(
      MakeMessage(hero, MessageSource::Attack, CritMode::MustCrit, {{P::Attack, -50}, {P::Power, 1}}));
  EXPECT_FLOAT_EQ(Life(monster), before);
  const auto texts = world.TextsOf(monster);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].id, "BlueEffectText0");
  EXPECT_EQ(texts[0].text, world.GetDodgeText());
  EXPECT_EQ(monster->GetActorData()->actorState, ActorState::Idle);
  EXPECT_TRUE(world.sounds.empty());
}

// Halves go to the even neighbour: 2.5 shows as "2" but 3.5 as "4". A change of -0.4 rounds to
// zero and shows nothing. Orange starts beyond ten thousand, so -10000 is still red and -10001 is
// not.
TEST_F(FightActorBattleTest, FloatingNumbersRoundHalvesToEvenAndTurnOrangeBeyondTenThousand) {
  struct Case {
    float change;
    const char* id;
    const char* text;
  };
  const Case cases[] = {
      {-10000.0F, "RedEffectText0", "-10000"}, {-10001.0F, "OrangeEffectText0", "-10001"},
      {-2.5F, "RedEffectText0", "-2"},         {2.5F, "GreenEffectText0", "2"},
      {3.5F, "GreenEffectText0", "4"},         {-0.4F, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    SetProperties(*monster, {{10, 100000}, {100, 100}});
    // Half of the 100000 set above leaves room both ways: the largest loss does not kill, and a
    // gain is not cut off at the maximum.
    monster->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 50000.0F);
    world.Frames(12); // the previous case's text has made way
    world.texts.clear();
    // Friends' messages are never dodged; a potion-like Life pair goes through unchanged.
    monster->OnReceiveBattleMessage(
        MakeMessage(hero, MessageSource::Skill, CritMode::NoCrit, {{P::Life, c.change}}));
    const auto texts = world.TextsOf(monster);
    if (c.id == nullptr) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].id, c.id);
    EXPECT_EQ(texts[0].text, c.text);
  }
}

// A tenth of 105.4 is 10.54, and the sender's life rises by that full amount, from 50 to 60.54.
// The text drops the fraction and shows "10", where rounding would show "11".
TEST_F(FightActorBattleTest, LifeStealHealsTheSenderAndShowsTheWholePart) {
  SetProperties(*hero, {{10, 1000}, {90, 100}, {130, 0.1F}});
  hero->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 50.0F);
  world.texts.clear();
  monster->OnReceiveBattleMessage(
      MakeMessage(hero, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -105.4F}}));
  EXPECT_NEAR(Life(hero), 60.54F, 1e-3);
  const auto texts = world.TextsOf(hero);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].id, "BlueEffectText0");
  EXPECT_EQ(texts[0].text, "10");
}

// The properties are chosen so that each exemption matters: accuracy 0 would miss, MustCrit would
// double, and a steal rate of 0.5 would heal the hero. Instead 50 messages take exactly 50 * 3 =
// 150, and the hero stays at 10.
TEST_F(FightActorBattleTest, BuffMessagesAreNeverDodgedNeverCritAndStealNothing) {
  SetProperties(*hero, {{10, 1000}, {90, 0}, {110, 100000}, {130, 0.5F}});
  hero->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 10.0F);
  SetProperties(*monster, {{10, 1000}, {100, 100}});
  for (int i = 0; i < 50; ++i) {
    monster->OnReceiveBattleMessage(
        MakeMessage(hero, MessageSource::Buff, CritMode::MustCrit, {{P::Life, -3}}));
  }
  EXPECT_FLOAT_EQ(Life(monster), 1000.0F - 150.0F);
  EXPECT_FLOAT_EQ(Life(hero), 10.0F);
  EXPECT_EQ(monster->GetActorData()->actorState, ActorState::Idle) << "poison plays no hit";
  EXPECT_TRUE(world.sounds.empty()) << "poison plays no hit sound";
  EXPECT_EQ(world.TextsOf(monster).front().id, "RedEffectText0");
}

TEST_F(FightActorBattleTest, AHitPlaysTheHitAnimationAndSound) {
  monster->OnReceiveBattleMessage(
      MakeMessage(hero, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -5}}));
  EXPECT_EQ(monster->GetActorData()->actorState, ActorState::Hit);
  // The monster's hit sound comes from its table row; the hero's, checked below, is a fixed name.
  EXPECT_EQ(world.sounds, std::vector<std::string>{monster->monsterData->monsterTableEntry->hitSoundId});
  // The hero never plays a hit animation.
  hero->OnReceiveBattleMessage(
      MakeMessage(monster, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -5}}));
  EXPECT_EQ(hero->GetActorData()->actorState, ActorState::Idle);
  EXPECT_EQ(world.sounds.back(), "etfx_target_hit");
}

// The hero is both sender and receiver and steals at the full rate of 1.0, so a potion treated
// like a blow would feed back to him. Life goes from 100 to 350 and a single green text appears.
TEST_F(FightActorBattleTest, APotionIsAppliedAndShownButNotFedBack) {
  SetProperties(*hero, {{10, 1000}, {130, 1.0F}});
  hero->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 100.0F);
  world.texts.clear();
  EXPECT_TRUE(hero->OnReceiveBattleMessage(
      MakeMessage(hero, MessageSource::Potion, CritMode::NoCrit, {{P::Life, 250}})));
  EXPECT_FLOAT_EQ(Life(hero), 350.0F);
  const auto texts = world.TextsOf(hero);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].id, "GreenEffectText0");
}

// Refusal covers healing as well as harm, from each of the four sources.
TEST_F(FightActorBattleTest, GuardsIgnoreEveryMessage) {
  Guard* guard = world.CreateGuard(1, {5, 5});
  const float before = guard->GetPropertyValue(P::Life);
  for (auto source :
       {MessageSource::Attack, MessageSource::Skill, MessageSource::Buff, MessageSource::Potion}) {
    for (float change : {-100.0F, 100.0F}) {
      BattleMessage* message = MakeMessage(hero, source, CritMode::MustCrit, {{P::Life, change}});
      EXPECT_FALSE(guard->OnReceiveBattleMessage(message));
      // A refused message returns false and stays with the caller, who has to recycle it. The
      // accepted messages in the other tests are not recycled by their sender.
      BattleMessage::Recycle(message);
    }
  }
  EXPECT_FLOAT_EQ(guard->GetPropertyValue(P::Life), before);
  EXPECT_TRUE(world.TextsOf(guard).empty());
}

// A kill raises the event when the source is Skill and the skill type is Active; either one alone
// is not enough. The killer is remembered and the death sound played in all four cases.
TEST_F(FightActorBattleTest, OnlyAnActiveSkillKillRaisesKillEnemy) {
  struct Case {
    MessageSource source;
    SkillType skillType;
    bool raised;
  };
  for (const Case c : {Case{MessageSource::Skill, SkillType::Active, true},
                       Case{MessageSource::Skill, SkillType::Passive, false},
                       Case{MessageSource::Attack, SkillType::Active, false},
                       Case{MessageSource::Buff, SkillType::Active, false}}) {
    Monster* victim = world.CreateMonster(1001, {6, 6});
    SetProperties(*victim, {{10, 10}, {100, 1}});
    // The hero is shared by the cases, so an event left from the first would make the later ones
    // look raised.
    hero->events.clear();
    BattleMessage* message = MakeMessage(hero, c.source, CritMode::NoCrit, {{P::Life, -100}});
    message->skillType = c.skillType;
    victim->OnReceiveBattleMessage(message);
    EXPECT_EQ(victim->GetActorData()->actorState, ActorState::Die);
    EXPECT_EQ(victim->murdererFightActor.Get(), hero);
    // Searches the whole list, because other trigger events may be recorded beside this one.
    const bool raised = std::find(hero->events.begin(), hero->events.end(),
                                  SkillTriggerEventType::KillEnemy) != hero->events.end();
    EXPECT_EQ(raised, c.raised) << static_cast<int>(c.source);
    EXPECT_EQ(world.sounds.back(), victim->monsterData->monsterTableEntry->dieSoundId) << "a kill is heard";
    // Frees cell (6, 6) for the next case's victim.
    victim->OnDestroy();
  }
  EXPECT_EQ(world.monsterDeaths, 4);
  // A dead fighter ignores what still arrives.
}

// A monster keeps a target it already has and takes the attacker only when it has none. A minion
// drops its target for whoever struck last, here from the other monster to the one that hits it.
TEST_F(FightActorBattleTest, AMonsterKeepsItsTargetAndAMinionTurnsOnWhoeverHitsIt) {
  Monster* other = world.CreateMonster(1001, {7, 7});
  monster->SetTargetActor(other);
  monster->OnReceiveBattleMessage(
      MakeMessage(hero, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -1}}));
  EXPECT_EQ(monster->GetTarget(), other);
  Monster* fresh = world.CreateMonster(1001, {8, 8});
  SetProperties(*fresh, {{10, 1000}});
  fresh->OnReceiveBattleMessage(MakeMessage(hero, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -1}}));
  EXPECT_EQ(fresh->GetTarget(), hero);

  Minion* minion = world.CreateMinion(1001, {1, 1});
  SetProperties(*minion, {{10, 1000}, {100, 1}});
  minion->SetTargetActor(other);
  minion->OnReceiveBattleMessage(
      MakeMessage(monster, MessageSource::Attack, CritMode::NoCrit, {{P::Life, -1}}));
  EXPECT_EQ(minion->GetTarget(), monster);
  // The life change is positive and the sender a friend, so the minion must not turn on the hero.
  minion->OnReceiveBattleMessage(MakeMessage(hero, MessageSource::Skill, CritMode::NoCrit, {{P::Life, 5}}));
  EXPECT_EQ(minion->GetTarget(), monster) << "a friend's heal changes nothing";
}

// Regeneration restores a share of the maximum, and each run below covers one tick. Life at 999 of
// 1000 lacks exactly one point, which is not enough to start, while magic gains 0.5 * 100 = 50 and
// goes from 10 to 60.
TEST_F(FightActorBattleTest, RegenerationNeedsMoreThanOnePointMissing) {
  SetProperties(*hero, {{10, 1000}, {30, 100}, {140, 0.1F}, {150, 0.5F}});
  PropertyComponent& properties = *hero->fightActorData->propertyComponent;
  properties.SetBasePropertyValueByType(P::Life, 999.0F);
  properties.SetBasePropertyValueByType(P::Magic, 10.0F);
  world.texts.clear();
  world.Run(10.1);
  EXPECT_FLOAT_EQ(Life(hero), 999.0F);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Magic), 60.0F);
  auto texts = world.TextsOf(hero);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].id, "BlueEffectText0");
  EXPECT_EQ(texts[0].text, "50");
  properties.SetBasePropertyValueByType(P::Life, 950.0F);
  world.Run(10.3);
  // The rate of 0.1 would give 100, but life stops at its maximum of 1000.
  EXPECT_FLOAT_EQ(Life(hero), 1000.0F);
  texts = world.TextsOf(hero);
  // The last text belongs to magic: from 60 it can take just 40 of the 50 on offer, and the text
  // shows what was really gained.
  EXPECT_EQ(texts.back().text, "40");
}
} // namespace
