/*
 * Skills described by table rows are cast in a small world, and the tests look at what they do to
 * the fighters: life lost or gained, buffs, bullets, sounds, shown texts and summoned minions.
 * Most tests write one skill row with UseSkill, place monsters or minions on chosen cells, cast
 * through the hero's skill component and then read the results. Some effects are there as soon as
 * the cast returns, others need world.Run to let bullets land. The target queries and the parsing
 * of target texts are also called directly, without a cast.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/Effect/EffectComponentTypes.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Skill/AreaGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SingleTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillRows.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillTestWorld.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using P = PropertyItemTable;

class SkillBehaviourTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Random::Seed(17);
    RegisterEffectComponents();
    effects = world.loop.GetScene().CreateGameObject("EffectManager")->AddComponent<EffectManager>();
    hero = world.CreateHero({5, 5});
    SetProperties(*hero,
                  {{10, 1000}, {30, 1000}, {50, 50}, {60, 1}, {70, 1}, {90, 1000}, {100, 100}, {120, 100}});
  }
  // The player level source and the tables are shared beyond the fixture, so a level of 99 or a
  // one-row skill table would otherwise reach later tests.
  void TearDown() override {
    HeroData::SetPlayerLevelSource(nullptr);
    LoadSkillTables();
  }
  // A life of 1000 leaves room for ordinary blows, so tests can read a hit as a life below 1000
  // with the monster still alive.
  Monster* Spawn(Vector2Int cell) {
    Monster* monster = world.CreateMonster(1001, cell);
    SetProperties(*monster, {{10, 1000}, {50, 5}, {60, 1}, {70, 1}, {90, 50}, {100, 100}, {120, 100}});
    return monster;
  }
  // Replaces the whole Skill table with this one row and gives the hero that skill. The assertion
  // leaves only this helper when it fails; the calling test goes on to its next line.
  void UseSkill(int id, const std::map<std::string, std::string>& cells) {
    LoadSkillTableText("Skill", SkillDocument(SkillRow(id, cells)));
    ASSERT_NE(hero->skillComponent->AddSkill(id, 0), nullptr);
  }
  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(world.sounds.begin(), world.sounds.end(), sound));
  }

  SkillTestWorld world{20, 20};
  EffectManager* effects = nullptr;
  Hero* hero = nullptr;
};

TEST_F(SkillBehaviourTest, ABoltPerTargetEachWithItsOwnMessageAndBuffRolls) {
  if (!HasGeneratedPrefabs()) {
    GTEST_SKIP() << "the generated bullet prefabs are staged by the build's art step";
  }
  // The area is one cell wide and five long, starting from the caster in the direction it faces.
  // The buff has a chance of 1, so every monster that is hit must carry it.
  UseSkill(90000, {{"Directivity", "1"},
                   {"BulletId", "201"},
                   {"TargetInfoType", "1"},
                   {"TargetInfo", R"({"targetCamp":1,"width":1,"height":5})"},
                   {"Property", "51,-1|61,1"},
                   {"Content", R"({"buffInfoList":[{"p":1,"id":300}]})"}});
  // The direction decides where the strip lies, so it is set before the cast. Facing right from
  // (5,5), the strip holds the monsters on (6,5), (7,5) and (8,5), while the one on (6,7) is two
  // rows off.
  hero->SetDirection(Direction::Right);
  Monster* first = Spawn({6, 5});
  Monster* second = Spawn({7, 5});
  Monster* third = Spawn({8, 5});
  Monster* aside = Spawn({6, 7});
  ASSERT_TRUE(hero->skillComponent->CastSkill(90000));
  // Counted before any time runs, while the bolts are still in flight; the run that follows lets
  // them land.
  EXPECT_EQ(hero->bulletComponent->BulletCount(), 3U);
  world.Run(1.5);
  for (Monster* monster : {first, second, third}) {
    EXPECT_LT(monster->GetPropertyValue(P::Life), 1000.0F);
    EXPECT_TRUE(monster->buffComponent->HasBuffById(300));
  }
  EXPECT_FLOAT_EQ(aside->GetPropertyValue(P::Life), 1000.0F);
  EXPECT_FALSE(aside->buffComponent->HasBuffById(300));
}

TEST_F(SkillBehaviourTest, InstantAreaBurstsOnEveryTargetOrOnTheFirstOnly) {
  if (!HasGeneratedPrefabs()) {
    GTEST_SKIP() << "the generated effect prefabs are staged by the build's art step";
  }
  // The 5 × 5 area around the hero on (5,5) covers cells 3 to 7 on both axes, so all three
  // monsters lie inside it.
  Spawn({4, 4});
  Spawn({6, 6});
  Spawn({5, 7});
  struct Case {
    const char* style;
    int bursts;
  };
  for (const Case& c : {Case{"0", 3}, Case{"1", 1}}) {
    // The id depends on the case, 93000 for three bursts and 91000 for one, so the second case
    // adds a new skill rather than one the hero already has.
    UseSkill(90000 + 1000 * (c.bursts),
             {{"TargetInfoType", "2"},
              {"TargetInfo", R"({"targetCamp":1,"targetType":0,"origin":1,"width":5,"height":5})"},
              {"Property", "51,-1|61,1"},
              {"BurstEffectId", "402"},
              {"BurstEffectStyle", c.style}});
    // Drops the bursts heard in the case before, which would otherwise be counted again.
    world.sounds.clear();
    ASSERT_TRUE(hero->skillComponent->CastSkill(90000 + 1000 * c.bursts));
    // No frame runs between the cast and the count, so the bursts have to come from the cast
    // itself.
    EXPECT_EQ(Count("Burst_Fire"), c.bursts) << c.style; // the burst effect's own sound
  }
}

TEST_F(SkillBehaviourTest, InstantKillAgainstLevelsAndChances) {
  struct Case {
    const char* content;
    int levelAbove;
    bool dies;
    bool powerful;
  };
  // A monster 10 levels above exceeds the limit of 5 and survives with a message, one 4 levels
  // above dies, and a rate of -1 fails its roll even at equal level, without a message.
  for (const Case& c : {Case{R"({"levelLimit":5,"rate":1})", 10, false, true},
                        Case{R"({"levelLimit":5,"rate":1})", 4, true, false},
                        Case{R"({"levelLimit":5,"rate":-1})", 0, false, false}}) {
    // Each case has its own world, so shown texts and dead monsters do not carry over. The
    // fixture's own world stays free of monsters, which the last part of the test needs.
    SkillTestWorld local{20, 20};
    Hero* caster = local.CreateHero({5, 5});
    SetProperties(*caster, {{10, 1000}, {30, 1000}, {90, 1000}, {100, 100}});
    Monster* monster = local.CreateMonster(1001, {6, 5});
    SetProperties(*monster, {{10, 1000}, {90, 50}, {100, 100}});
    // The level is set relative to the caster, because the skill's limit applies to the difference
    // between the two.
    monster->fightActorData->level = caster->fightActorData->level + c.levelAbove;
    caster->SetTargetActor(monster);
    LoadSkillTableText("Skill", SkillDocument(SkillRow(93000, {{"ClassType", "3"}, {"Content", c.content}})));
    ASSERT_NE(caster->skillComponent->AddSkill(93000, 0), nullptr);
    ASSERT_TRUE(caster->skillComponent->CastSkill(93000));
    EXPECT_EQ(!monster->IsAlive(), c.dies) << c.content << " " << c.levelAbove;
    // A failed kill does no ordinary damage either, so the life must be untouched.
    if (!c.dies) {
      EXPECT_FLOAT_EQ(monster->GetPropertyValue(P::Life), 1000.0F);
    }
    const auto texts = local.TextsOf(monster);
    const bool powerful = std::any_of(texts.begin(), texts.end(), [](const ShownText& t) {
      return t.id == "RedEffectText0" && t.text == "目标太强大";
    });
    EXPECT_EQ(powerful, c.powerful) << c.levelAbove;
  }
  // Nobody around: told so.
  UseSkill(93000, {{"ClassType", "3"}, {"Content", R"({"levelLimit":5,"rate":1})"}});
  ASSERT_TRUE(hero->skillComponent->CastSkill(93000));
  // Reading the last element of an empty list is undefined, so the test has to stop here if no
  // text was shown. The cast itself counts as successful even without a target.
  ASSERT_FALSE(world.localizationTexts.empty());
  EXPECT_EQ(world.localizationTexts.back(), "NoEmemyAround");
}

TEST_F(SkillBehaviourTest, CureChoosesTheHurtCasterThenAHurtMinionElseTheCaster) {
  // The amount healed is a share of the caster's maximum life: 0.25 of 1000 gives 250, whoever
  // receives it.
  UseSkill(94000, {{"ClassType", "4"}, {"TargetInfo", R"({"targetCamp":0})"}, {"Property", "22,0.25"}});
  Minion* minion = world.CreateMinion(1001, {5, 6});
  // The maximum of 400 leaves room for the full amount: from 100 the minion rises to 350 without
  // reaching its limit.
  SetProperties(*minion, {{10, 400}, {90, 100}, {100, 100}});
  // Everyone at full life: the caster, whose life cannot rise.
  ASSERT_TRUE(hero->skillComponent->CastSkill(94000));
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Life), 1000.0F);
  EXPECT_FLOAT_EQ(minion->GetPropertyValue(P::Life), 400.0F);
  // Some time passes before the next cast so that the skill has finished the last one.
  world.Run(0.1);
  // A hurt minion is healed by a quarter of the hero's maximum life.
  minion->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 100);
  ASSERT_TRUE(hero->skillComponent->CastSkill(94000));
  EXPECT_FLOAT_EQ(minion->GetPropertyValue(P::Life), 350.0F);
  world.Run(0.1);
  // A hurt hero heals itself first.
  hero->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 500);
  minion->fightActorData->propertyComponent->SetBasePropertyValueByType(P::Life, 100);
  ASSERT_TRUE(hero->skillComponent->CastSkill(94000));
  // The hero goes from 500 to 750 although the minion has the smaller share of its life left, a
  // quarter against a half, so being the caster counts before being worse off.
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Life), 750.0F);
  EXPECT_FLOAT_EQ(minion->GetPropertyValue(P::Life), 100.0F);
}

TEST_F(SkillBehaviourTest, SummonLevelAddsThePlayersLevelUpToOneHundred) {
  // The content's entry 1005 stands for level 5, and 5 + 99 = 104 is held at 100, which gives
  // entry 1100. The source has to be set before the cast reads it.
  HeroData::SetPlayerLevelSource([] { return 99; });
  UseSkill(
      91000,
      {{"ClassType", "1"}, {"TargetInfo", R"({"targetCamp":0})"}, {"Content", R"({"minionEntryId":1005})"}});
  ASSERT_TRUE(hero->skillComponent->CastSkill(91000));
  ASSERT_EQ(hero->GetMinionCount(), 1);
  EXPECT_EQ(hero->minionList.front().As<Minion>()->minionData->entryId, 1100);
}

TEST_F(SkillBehaviourTest, TargetQueriesFollowCellOrderCampAndCount) {
  // The 3 × 3 area around (5,5) covers cells 4 to 6 on both axes, so all three monsters and the
  // minion are inside.
  Monster* a = Spawn({4, 4});
  Monster* b = Spawn({6, 4});
  Monster* c = Spawn({5, 6});
  Minion* friendly = world.CreateMinion(1001, {4, 5});
  AreaGroupTargetInfo area;
  area.targetCamp = SkillTargetInfo::CampEnemy;
  area.origin = 1;
  area.width = 3;
  area.height = 3;
  auto all = SkillTargetQuery::GetTargetFightActorList(hero, &area, true);
  ASSERT_TRUE(all);
  EXPECT_EQ(*all, (std::vector<FightActor*>{a, b, c})); // rows from the bottom, left to right
  // The limit cuts the list in cell order, which drops the monster in the top row; -1 further down
  // lifts the limit again.
  area.count = 2;
  EXPECT_EQ(*SkillTargetQuery::GetTargetFightActorList(hero, &area, true), (std::vector<FightActor*>{a, b}));
  area.targetCamp = SkillTargetInfo::CampFriend;
  area.count = -1;
  // The caster counts as its own friend. The minion on (4,5) comes before the hero on (5,5)
  // although the hero was created first, so the order follows the cells and not the creation.
  EXPECT_EQ(*SkillTargetQuery::GetTargetFightActorList(hero, &area, true),
            (std::vector<FightActor*>{friendly, hero}));

  // Around the target with a count of 1: the target itself, even outside the camera's view.
  Monster* distant = Spawn({12, 12});
  hero->SetTargetActor(distant);
  // With the camera seeing nothing, the result can only come from the hero's chosen target.
  world.cameraSeesAll = false;
  area.targetCamp = SkillTargetInfo::CampEnemy;
  area.targetType = 1;
  area.count = 1;
  EXPECT_EQ(*SkillTargetQuery::GetTargetFightActorList(hero, &area, true),
            (std::vector<FightActor*>{distant}));
  world.cameraSeesAll = true;

  // A single target for the caster's side, with a monster targeted: the caster itself.
  SingleTargetInfo single;
  single.targetCamp = SkillTargetInfo::CampFriend;
  hero->SetTargetActor(a);
  EXPECT_EQ(*SkillTargetQuery::GetTargetFightActorList(hero, &single, true),
            (std::vector<FightActor*>{hero}));
  single.targetCamp = SkillTargetInfo::CampEnemy;
  EXPECT_EQ(*SkillTargetQuery::GetTargetFightActorList(hero, &single, true), (std::vector<FightActor*>{a}));
}

TEST_F(SkillBehaviourTest, TargetAndContentTextsThatDoNotParseGiveNothing) {
  // The capture starts before the faulty row is used, so that the error logged for it is caught.
  Engine::Log::Capture log;
  struct Case {
    int type;
    const char* json;
    bool made;
  };
  // A text with a missing closing brace gives no target info, and neither does the unknown type 3,
  // although its text is well formed.
  for (const Case& c : {Case{0, R"({"targetCamp":1})", true}, Case{2, R"({"width":3)", false},
                        Case{3, R"({"targetCamp":1})", false}, Case{1, "", true}}) {
    auto info = SkillTargetInfo::Create(c.type, c.json, 1);
    EXPECT_EQ(info != nullptr, c.made) << c.json;
  }
  auto direction = SkillTargetInfo::Create(1, R"({"targetCamp":2,"direction":3,"width":2,"height":4})", 1);
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(direction->targetCamp, SkillTargetInfo::CampAny);
  // A faulty Content cell does not keep the skill from being added, as UseSkill asserts, and the
  // log names the row and the column.
  UseSkill(90000, {{"Content", "not json"}, {"Property", "51,-1|61,1"}});
  Monster* monster = Spawn({6, 5});
  hero->SetTargetActor(monster);
  ASSERT_TRUE(hero->skillComponent->CastSkill(90000));
  EXPECT_LT(monster->GetPropertyValue(P::Life), 1000.0F); // the blow lands, without buffs
  EXPECT_TRUE(monster->buffComponent->GetBuffList().empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Skill row 90000 column Content"));
}
} // namespace
