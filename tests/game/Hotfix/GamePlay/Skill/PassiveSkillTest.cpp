/*
 * The tests give a hero passive skills and trigger rows written as text, then watch property
 * values and skill states to see when a bonus comes and goes. Events reach the skills in three
 * ways: directly through OnTriggerEvent or CheckTriggerSkill, through the world's clock, and
 * through a battle message. The fixture builds a new world and hero for each test, while the
 * tables are shared and have to be put back afterwards. Time moves only when a test calls
 * world.Run, so each expected value belongs to a point on that clock.
 */
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/PassiveSkill.h"

#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Buff/BuffManager.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/IntervalSkillTrigger.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTriggerGroup.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillRows.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillTestWorld.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"

#include <gtest/gtest.h>

namespace {
using P = PropertyItemTable;
using E = SkillTriggerEventType;

// Puts the header row before the given rows. The first column has an empty header and holds the id
// by which Group and a skill's Trigger cell name the row.
std::string TriggerDocument(const std::string& rows) {
  return Row({"", "EventType", "ConditionType", "Parameter"}) + rows;
}

class PassiveSkillTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fixed seed makes the chance-based checks roll the same way on every run.
    Engine::Random::Seed(3);
    hero = world.CreateHero({5, 5});
    // Property 10 is the maximum life and 50 the attack, so a life of 50 is exactly half and a
    // bonus of 5 on the attack shows as 55.
    SetProperties(*hero,
                  {{10, 100}, {30, 100}, {50, 50}, {60, 1}, {70, 1}, {90, 100}, {100, 100}, {120, 100}});
  }
  // Tests overwrite the shared tables, so the regular ones are loaded again before the next test.
  void TearDown() override { LoadSkillTables(); }
  // A group of the given trigger ids on the hero.
  std::unique_ptr<SkillTriggerGroup> Group(const std::string& ids) {
    // The group belongs to no skill, so a test can question its triggers one by one without
    // starting a bonus. The hero passed in is the one whose life and buffs the conditions look at.
    auto group = std::make_unique<SkillTriggerGroup>();
    group->Initialize(hero, ids);
    return group;
  }
  void SetLife(float life) {
    hero->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, life);
  }
  // Counts the accepted calls out of the given tries. A chance trigger rolls anew at each call, so
  // the count divided by the tries estimates its chance.
  int Accepted(SkillTrigger& trigger, E event, int tries) {
    int accepted = 0;
    for (int i = 0; i < tries; ++i) {
      accepted += trigger.CheckTriggerSkill(event, nullptr) ? 1 : 0;
    }
    return accepted;
  }

  SkillTestWorld world{20, 20};
  Hero* hero = nullptr;
};

TEST_F(PassiveSkillTest, TriggerConditions) {
  // As the checks below show, condition 0 is a chance, 1 a life share of at least the parameter, 2
  // one of at most the parameter, 3 a buff the hero must have, and -1 no condition. The list keeps
  // the order of the ids, so index 0 is row 1 and index 5 is row 6.
  LoadSkillTableText("SkillTrigger",
                     TriggerDocument(Row({"1", "2", "0", "0.3"}) + Row({"2", "2", "2", "0.5"}) +
                                     Row({"3", "15", "0", "0.9"}) + Row({"4", "14", "-1", "0.9"}) +
                                     Row({"5", "2", "3", "300"}) + Row({"6", "2", "1", "0.5"})));
  auto group = Group("1,2,3,4,5,6");
  ASSERT_EQ(group->skillTriggerList.size(), 6U);
  SkillTrigger& rate = *group->skillTriggerList[0];
  const int accepted = Accepted(rate, E::BeforeUnderAttack, 4000);
  // With 4000 rolls at 0.3 the standard deviation is about 0.007, so the tolerance of 0.03 leaves
  // roughly four deviations.
  EXPECT_NEAR(accepted / 4000.0, 0.3, 0.03);
  // The event is matched before the chance can count: 200 rolls at 0.3 would almost surely pass at
  // least once otherwise.
  EXPECT_EQ(Accepted(rate, E::BeforeUnderSkill, 200), 0);

  struct LifeCase {
    float life;
    bool lessEqualHalf;
    bool greatEqualHalf;
  };
  // Exactly half passes both conditions, so both comparisons include the limit; 51 and 49 each
  // pass only one.
  for (const LifeCase& c : {LifeCase{50, true, true}, LifeCase{51, false, true}, LifeCase{49, true, false}}) {
    SetLife(c.life);
    EXPECT_EQ(group->skillTriggerList[1]->CheckTriggerSkill(E::BeforeUnderAttack, nullptr), c.lessEqualHalf)
        << c.life;
    EXPECT_EQ(group->skillTriggerList[5]->CheckTriggerSkill(E::BeforeUnderAttack, nullptr), c.greatEqualHalf)
        << c.life;
  }
  // Kill and death triggers read no parameter: a chance of 0 practically never passes, no condition always
  // does.
  EXPECT_EQ(Accepted(*group->skillTriggerList[2], E::KillEnemy, 500), 0);
  EXPECT_EQ(Accepted(*group->skillTriggerList[3], E::BeforeDead, 50), 50);
  // The buff it names, at any level.
  SkillTrigger& hasPoison = *group->skillTriggerList[4];
  EXPECT_FALSE(hasPoison.CheckTriggerSkill(E::BeforeUnderAttack, nullptr));
  // Buff 303 satisfies a row that names 300, so the match is on the buff's family and not on the
  // exact id.
  hero->buffComponent->AttachBuffList({BuffManager::Instance().CreateBuff(hero, 303)});
  EXPECT_TRUE(hasPoison.CheckTriggerSkill(E::BeforeUnderAttack, nullptr));
}

TEST_F(PassiveSkillTest, IntervalTriggerFiresItsGroupOnceMoreThanItsIntervalPassed) {
  LoadSkillTableText("SkillTrigger", TriggerDocument(Row({"7", "20", "-1", "5"})));
  // Type 1 makes the row a passive skill. A cooldown of 0 lets it be triggered again as soon as
  // its one second of work is over.
  LoadSkillTableText("Skill", SkillDocument(SkillRow(90000, {{"Type", "1"},
                                                             {"Trigger", "7|"},
                                                             {"Property", "50,5"},
                                                             {"LifeTime", "1"},
                                                             {"CooldownTime", "0"}})));
  auto* passive = static_cast<PassiveSkill*>(hero->skillComponent->AddSkill(90000, 0));
  ASSERT_NE(passive, nullptr);
  EXPECT_EQ(passive->mTriggerGroupList.size(), 1U);          // nothing for the empty part after "|"
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 50.0F); // waits for its trigger
  // The checks sit at 4.98 s and 5.03 s, just before and just after the interval of 5 s, so they
  // do not depend on the exact frame.
  world.Run(4.98);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 50.0F);
  world.Run(0.05);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 55.0F);
  EXPECT_EQ(passive->SkillStateProperty(), SkillState::Working);
  world.Run(1.1); // the triggered bonus lasts the row's LifeTime
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 50.0F);
  // The clock now stands at 10.13 s, just past the second interval. Had the count restarted when
  // the bonus ended at about 6 s, the next bonus would come only at about 11 s.
  world.Run(4.0);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Attack), 55.0F); // the interval counted again meanwhile
}

TEST_F(PassiveSkillTest, StandingBonusIsAddedOnceAndComesBackAfterARecalculation) {
  // A recalculation replaces the values set in SetUp, so it has to come before the two base values
  // are read; otherwise the later comparisons would have the wrong base.
  hero->RecalculateProperty(); // the hero's own numbers, from its level row
  const float maxLife = hero->GetPropertyValue(P::MaxLife);
  const float defense = hero->GetPropertyValue(P::Defense);
  Skill* skill = hero->skillComponent->AddSkill(20000, 0); // 10,40|70,0.05, for ever
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Working);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::MaxLife), maxLife + 40.0F);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Defense), defense + 0.05F);
  // Two rounds show that the bonus neither gets lost nor piles up: a second addition would give 80
  // more life instead of 40.
  for (int i = 0; i < 2; ++i) {
    hero->RecalculateProperty();
    EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::MaxLife), maxLife + 40.0F) << i;
    EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Defense), defense + 0.05F) << i;
  }
  world.Run(60.0);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Working);
  hero->skillComponent->DeactivateWorkingSkill();
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::MaxLife), maxLife);
}

TEST_F(PassiveSkillTest, TriggeredBonusWorksForItsLifeTimeThenCoolsDown) {
  // 21000: below 30 % of life and attacked: +0.12 life steal for 10 s, then 30 s of cooldown.
  Skill* skill = hero->skillComponent->AddSkill(21000, 0);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Ready);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.0F);
  hero->OnTriggerEvent(E::BeforeUnderAttack, nullptr); // at full life: nothing
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.0F);
  // A life of 20 out of 100 is under the 30 % limit, so from here on only the event decides.
  SetLife(20);
  hero->OnTriggerEvent(E::BeforeUnderSkill, nullptr); // another event: nothing
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.0F);
  hero->OnTriggerEvent(E::BeforeUnderAttack, nullptr);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.12F);
  // The two runs end at 9.9 s and 10.1 s, on either side of the bonus time of 10 s.
  world.Run(9.9);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.12F);
  world.Run(0.2);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.0F);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Cooldown);
  hero->OnTriggerEvent(E::BeforeUnderAttack, nullptr); // cooling: nothing
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.0F);
  world.Run(30.1);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Ready);
  hero->OnTriggerEvent(E::BeforeUnderAttack, nullptr);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::SuckBlood), 0.12F);
}

TEST_F(PassiveSkillTest, AttacksReachTheTriggersThroughBattleResolution) {
  // 22000: 20 % of attacks or skills raise dodge by 20 for 5 s. Over many blows it fires.
  Skill* skill = hero->skillComponent->AddSkill(22000, 0);
  ASSERT_NE(skill, nullptr);
  Monster* monster = world.CreateMonster(1001, {6, 5});
  SetProperties(*monster, {{10, 100}, {50, 1}, {60, 1}, {90, 1000}, {100, 100}, {120, 100}});
  int fired = 0;
  // The loop stops at the first success, so the bonus is still on when it is checked. No time
  // passes between blows, and the chance that 50 blows all miss is 0.8 to the power of 50, about
  // 0.000014.
  for (int i = 0; i < 50 && fired == 0; ++i) {
    BattleMessage* blow =
        MakeMessage(monster, MessageSource::Attack, CritMode::NoCrit, {{P::Attack, -1}, {P::Power, 1}});
    // The blow goes in as a battle message, so the trigger event has to be raised by the battle
    // resolution and not by the test.
    hero->OnReceiveBattleMessage(blow);
    fired += skill->SkillStateProperty() == SkillState::Working ? 1 : 0;
  }
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Dodge), 120.0F);
}
} // namespace
