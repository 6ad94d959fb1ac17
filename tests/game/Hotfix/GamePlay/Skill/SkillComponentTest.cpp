/*
 * The tests follow a skill from its table row through adding, casting, working and cooling down,
 * all through the hero's skill component. Each test loads its own rows, adds skills by id, casts
 * them and advances the world's clock to see the state change from Ready to Working, then to
 * Cooldown or back to Ready. The hero starts with a monster as its target, so casts have someone
 * to hit, and magic, sounds and texts show what a cast cost or refused.
 */
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"

#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Skill/BulletSkill.h"
#include "game/Hotfix/GamePlay/Skill/CureSkill.h"
#include "game/Hotfix/GamePlay/Skill/JudgeSkill.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/PassiveSkill.h"
#include "game/Hotfix/GamePlay/Skill/RepelSkill.h"
#include "game/Hotfix/GamePlay/Skill/SummonSkill.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillRows.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillTestWorld.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace {
using P = PropertyItemTable;

class SkillComponentTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Random::Seed(11);
    hero = world.CreateHero({5, 5});
    monster = world.CreateMonster(1001, {7, 5});
    // Property 30 is the magic, so costs are taken from 100.
    SetProperties(*hero, {{10, 1000}, {30, 100}, {50, 50}, {60, 1}, {90, 100}, {100, 100}, {120, 100}});
    // The large life keeps the monster alive through the blows, so a change in it shows only
    // whether a blow landed.
    SetProperties(*monster, {{10, 100000}, {50, 1}, {60, 1}, {90, 100}, {100, 100}, {120, 100}});
    hero->SetTargetActor(monster);
  }
  void TearDown() override { LoadSkillTables(); }
  void UseSkills(const std::string& rows) { LoadSkillTableText("Skill", SkillDocument(rows)); }
  float Magic() const { return hero->GetPropertyValue(P::Magic); }
  int CastSounds() const {
    return static_cast<int>(std::count(world.sounds.begin(), world.sounds.end(), "TestCast"));
  }
  // Searches the component's list for this very object, which is a separate check from the skill's
  // own state.
  bool IsWorking(const Skill* skill) const {
    const auto& list = hero->skillComponent->workingSkillList;
    return std::find(list.begin(), list.end(), skill) != list.end();
  }

  SkillTestWorld world{20, 20};
  Hero* hero = nullptr;
  Monster* monster = nullptr;
};

TEST_F(SkillComponentTest, RowChoosesTheSkillClass) {
  // Row 95000 has the same ClassType as 90000 but Type 1, which makes it passive, so Type is
  // decided first. ClassType 7 belongs to no class.
  UseSkills(SkillRow(90000, {{"ClassType", "0"}}) + SkillRow(91000, {{"ClassType", "1"}}) +
            SkillRow(92000, {{"ClassType", "2"}}) + SkillRow(93000, {{"ClassType", "3"}}) +
            SkillRow(94000, {{"ClassType", "4"}}) + SkillRow(95000, {{"ClassType", "0"}, {"Type", "1"}}) +
            SkillRow(96000, {{"ClassType", "7"}}));
  struct Case {
    int id;
    // Type information cannot be copied, so the cases hold pointers to it.
    const std::type_info* type;
  };
  for (const Case& c : {Case{90000, &typeid(BulletSkill)}, Case{91000, &typeid(SummonSkill)},
                        Case{92000, &typeid(RepelSkill)}, Case{93000, &typeid(JudgeSkill)},
                        Case{94000, &typeid(CureSkill)}, Case{95000, &typeid(PassiveSkill)}}) {
    Skill* skill = hero->skillComponent->AddSkill(c.id, 0);
    ASSERT_NE(skill, nullptr) << c.id;
    // Applied to the object itself, typeid gives its actual class, so a class derived from the
    // expected one would not pass.
    EXPECT_EQ(typeid(*skill), *c.type) << c.id;
    EXPECT_EQ(skill->GetOwnerActor(), hero);
  }
  // A refused row returns null and leaves nothing in the list, which is why six skills are counted
  // out of eight calls.
  EXPECT_EQ(hero->skillComponent->AddSkill(96000, 0), nullptr);
  EXPECT_EQ(hero->skillComponent->AddSkill(97000, 0), nullptr); // no row
  EXPECT_EQ(hero->skillComponent->skillList.size(), 6U);
}

TEST_F(SkillComponentTest, CastingACoolingSkillCostsTheMagicAndDoesNothingElse) {
  UseSkills(SkillRow(90000, {{"MagicCost", "10"}, {"CooldownTime", "5"}, {"Property", "51,-1|61,1"}}));
  Skill* skill = hero->skillComponent->AddSkill(90000, 0);
  ASSERT_TRUE(hero->skillComponent->CastSkill(90000));
  EXPECT_FLOAT_EQ(Magic(), 90.0F);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Working);
  const float lifeAfterFirst = monster->GetPropertyValue(P::Life);
  EXPECT_LT(lifeAfterFirst, 100000.0F);
  // Without a working time the skill works for a single frame, so two frames are enough to bring
  // it into its cooldown of 5 s.
  world.Frames(2);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Cooldown);
  // The second cast fails but still takes 10 magic, from 90 to 80; life and sound count show that
  // nothing else happened.
  EXPECT_FALSE(hero->skillComponent->CastSkill(90000));
  EXPECT_FLOAT_EQ(Magic(), 80.0F);
  EXPECT_FLOAT_EQ(monster->GetPropertyValue(P::Life), lifeAfterFirst);
  EXPECT_EQ(CastSounds(), 1);
}

TEST_F(SkillComponentTest, LackOfMagicIsToldAndCostsNothing) {
  UseSkills(SkillRow(90000, {{"MagicCost", "150"}}));
  Skill* skill = hero->skillComponent->AddSkill(90000, 0);
  EXPECT_FALSE(hero->skillComponent->CastSkill(90000));
  // A cost of 150 against 100 is refused before anything is taken, and the skill stays ready.
  EXPECT_FLOAT_EQ(Magic(), 100.0F);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Ready);
  ASSERT_EQ(world.localizationTexts.size(), 1U);
  EXPECT_EQ(world.localizationTexts[0], "LackOfMagic");
}

TEST_F(SkillComponentTest, WorkingTimeAndCooldownLastTheirFullLengthsAtEveryCast) {
  // One row for each kind of working time: 0 lasts a single frame, 2 lasts two seconds and -1 has
  // no end.
  UseSkills(SkillRow(90000, {{"LifeTime", "0"}, {"CooldownTime", "5"}}) +
            SkillRow(91000, {{"LifeTime", "2"}, {"CooldownTime", "0"}}) +
            SkillRow(92000, {{"LifeTime", "-1"}}));
  Skill* instant = hero->skillComponent->AddSkill(90000, 0);
  Skill* timed = hero->skillComponent->AddSkill(91000, 0);
  Skill* endless = hero->skillComponent->AddSkill(92000, 0);
  // The second round would come out shorter if the time left were not set anew at each cast.
  for (int cast = 0; cast < 2; ++cast) {
    ASSERT_TRUE(hero->skillComponent->CastSkill(90000));
    ASSERT_TRUE(hero->skillComponent->CastSkill(91000));
    world.Frames(1);
    EXPECT_EQ(instant->SkillStateProperty(), SkillState::Cooldown) << cast; // one frame of work
    // Counted from the first frame, the checks fall at 1.9, 2.1, 4.9 and 5.1 s, just before and
    // after the working time of 2 s and the cooldown of 5 s.
    world.Run(1.9);
    EXPECT_EQ(timed->SkillStateProperty(), SkillState::Working) << cast;
    world.Run(0.2);
    // With a cooldown of 0 the skill is ready as soon as its work ends.
    EXPECT_EQ(timed->SkillStateProperty(), SkillState::Ready) << cast;
    world.Run(2.8); // 4.9 s of cooldown
    EXPECT_EQ(instant->SkillStateProperty(), SkillState::Cooldown) << cast;
    EXPECT_GT(instant->GetSkillData()->leftCooldownTime, 0.0F);
    world.Run(0.2);
    EXPECT_EQ(instant->SkillStateProperty(), SkillState::Ready) << cast;
    // One more frame lets the component's update run before its working list is checked.
    world.Frames(1);
    EXPECT_FALSE(IsWorking(instant));
    EXPECT_FALSE(IsWorking(timed));
  }
  ASSERT_TRUE(hero->skillComponent->CastSkill(92000));
  world.Run(30.0);
  EXPECT_EQ(endless->SkillStateProperty(), SkillState::Working);
}

TEST_F(SkillComponentTest, UpdateAddSkillRaisesTheLevelOfAWorkingSkill) {
  UseSkills(SkillRow(90000, {{"LifeTime", "-1"}, {"MagicCost", "1"}}) +
            SkillRow(90001, {{"LifeTime", "-1"}, {"MagicCost", "7"}}));
  Skill* skill = hero->skillComponent->AddSkill(90000, 0);
  ASSERT_TRUE(hero->skillComponent->CastSkill(90000));
  // The level is added to the base id, so 90000 at level 1 reads row 90001 with its cost of 7. The
  // same object is kept, so pointers to it stay valid and its work goes on.
  EXPECT_EQ(hero->skillComponent->UpdateAddSkill(90000, 1), skill);
  EXPECT_EQ(skill->GetSkillTableEntry()->magicCost, 7);
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Working);
  EXPECT_EQ(hero->skillComponent->skillList.size(), 1U);
}

TEST_F(SkillComponentTest, DestroyingTheHeroEndsItsWorkingSkills) {
  UseSkills(SkillRow(90000, {{"LifeTime", "-1"}, {"CooldownTime", "3"}}));
  Skill* skill = hero->skillComponent->AddSkill(90000, 0);
  ASSERT_TRUE(hero->skillComponent->CastSkill(90000));
  // Ends even a skill without an end of its own. It goes into its cooldown of 3 s and not straight
  // to Ready, and the working list is empty at once, without a frame in between.
  hero->skillComponent->DeactivateWorkingSkill();
  EXPECT_EQ(skill->SkillStateProperty(), SkillState::Cooldown);
  EXPECT_TRUE(hero->skillComponent->workingSkillList.empty());
}
} // namespace
