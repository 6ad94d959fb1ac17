#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Hotfix/GamePlay/Buff/BuffTypeEnum.h"
#include "game/Hotfix/GamePlay/Buff/ShieldBuff.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/Effect/EffectComponentTypes.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"
#include "game/Hotfix/GamePlay/Skill/Skill.h"
#include "tests/game/Hotfix/GamePlay/Skill/SkillTestWorld.h"
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {
using P = PropertyItemTable;

// A headless fight on the virtual clock: the hero casts the content's skills through its cast
// animation (the "Skill" frame of the real model), bullets fly as the real bullet prefabs.
class SkillFightTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!HasGeneratedPrefabs()) {
      GTEST_SKIP() << "the generated model and bullet prefabs are staged by the build's art step";
    }
    Engine::Random::Seed(21);
    RegisterEffectComponents();
    effects = world.loop.GetScene().CreateGameObject("EffectManager")->AddComponent<EffectManager>();
    hero = world.CreateHero({10, 10});
    hero->recovering = false; // no regeneration texts in the way
    SetProperties(*hero, {{10, 5000},
                          {30, 10000},
                          {50, 50},
                          {60, 1},
                          {70, 1},
                          {90, 1000},
                          {100, 100},
                          {120, 100},
                          {130, 0.1F}});
    target = Spawn({12, 10});
    nearTarget = Spawn({13, 11});
    far = Spawn({16, 10});
    behind = Spawn({8, 8});
    hero->SetTargetActor(target);
    for (int id : {3000, 4000, 6000, 8000, 9000, 10000, 11000, 13000}) {
      Skill* skill = hero->skillComponent->AddSkill(id, 0);
      ASSERT_NE(skill, nullptr) << id;
      skill->onStateChangedEvent.Add(EventHandler<SkillState>::Owned(this, [this, id](SkillState state) {
        if (state == SkillState::Working) {
          ++works[id];
        }
      }));
    }
  }
  void TearDown() override {
    hero = nullptr;
    LoadSkillTables();
  }
  Monster* Spawn(Vector2Int cell) {
    Monster* monster = world.CreateMonster(1001, cell);
    SetProperties(*monster, {{10, 100000}, {50, 5}, {60, 1}, {70, 1}, {90, 50}, {100, 100}, {120, 100}});
    return monster;
  }
  // Presses the skill and plays the cast to its end, then lets bullets land.
  void Cast(int id) {
    ASSERT_EQ(hero->fightActorData->actorState, ActorState::Idle);
    hero->BeginCastSkill(id);
    for (int frame = 0; frame < 300 && hero->fightActorData->actorState != ActorState::Idle; ++frame) {
      world.Frames(1);
    }
    ASSERT_EQ(hero->fightActorData->actorState, ActorState::Idle) << id;
    world.Run(1.0);
  }
  static Engine::Color Tint(const FightActor* fighter) {
    ModelController* model = fighter->modelComponent->GetModelController();
    Engine::SpriteRenderer* sprite = model != nullptr ? model->spriteRenderer.Get() : nullptr;
    return sprite != nullptr ? sprite->GetColor() : Engine::Color();
  }
  float Life(const FightActor* fighter) const { return fighter->GetPropertyValue(P::Life); }
  int Count(const std::vector<std::string>& list, const std::string& value) const {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
  }
  int BlueTextsOf(const Actor* actor) const {
    const auto texts = world.TextsOf(actor);
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [](const ShownText& t) { return t.id == "BlueEffectText0"; }));
  }

  Engine::Log::Capture log;
  SkillTestWorld world{30, 30};
  EffectManager* effects = nullptr;
  Hero* hero = nullptr;
  Monster* target = nullptr;
  Monster* nearTarget = nullptr;
  Monster* far = nullptr;
  Monster* behind = nullptr;
  std::map<int, int> works; // times each skill started working
};

TEST_F(SkillFightTest, TheHeroFightsWithEachOfItsSkills) {
  // Lightning: one bolt at the target.
  Cast(4000);
  EXPECT_EQ(works[4000], 1);
  EXPECT_LT(Life(target), 100000.0F);
  EXPECT_FLOAT_EQ(Life(nearTarget), 100000.0F);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Magic), 10000.0F - 8.0F);

  // Poison: the bolt hits once; then the poison ticks every second as Buff damage for 6 s.
  world.Run(1.0);
  world.texts.clear();
  world.sounds.clear();
  const int heroBlueBefore = BlueTextsOf(hero);
  Cast(3000);
  ASSERT_TRUE(target->buffComponent->HasBuffByClassType(static_cast<int32_t>(BuffTypeEnum::Poison)));
  EXPECT_FALSE(target->recovering);
  const int hitSoundsAfterBolt = Count(world.sounds, "Hit_Slime");
  EXPECT_EQ(hitSoundsAfterBolt, 1);
  const int stealsAfterBolt = BlueTextsOf(hero) - heroBlueBefore;
  EXPECT_EQ(stealsAfterBolt, 1); // the bolt's blow steals life
  const float lifeAfterBolt = Life(target);
  bool hitAnimationDuringPoison = false;
  for (int frame = 0; frame < 300; ++frame) {
    world.Frames(1);
    hitAnimationDuringPoison |= target->fightActorData->actorState == ActorState::Hit;
  }
  const float poisonLoss = lifeAfterBolt - Life(target);
  EXPECT_NEAR(poisonLoss, 3000.0F * 5.0F, 3001.0F); // 3 % of 100000 per second
  EXPECT_FALSE(hitAnimationDuringPoison);
  EXPECT_EQ(Count(world.sounds, "Hit_Slime"), hitSoundsAfterBolt);
  EXPECT_EQ(BlueTextsOf(hero) - heroBlueBefore, stealsAfterBolt); // poison steals nothing
  // A second poison replaces the first (one per buff id); both end with the poison's time.
  hero->SetTargetActor(target);
  world.Run(3.0); // the cooldown of 4 s has passed since the first cast
  Cast(3000);
  EXPECT_EQ(target->buffComponent->GetBuffListByType(static_cast<int32_t>(BuffTypeEnum::Poison)).size(), 1U);
  EXPECT_EQ(works[3000], 2);
  EXPECT_FALSE(target->recovering);
  EXPECT_FLOAT_EQ(Tint(target).r, 0.0F); // still green
  EXPECT_FLOAT_EQ(Tint(target).g, 1.0F);
  world.Run(6.5);
  EXPECT_FALSE(target->buffComponent->HasBuffByClassType(static_cast<int32_t>(BuffTypeEnum::Poison)));
  EXPECT_TRUE(target->recovering);
  EXPECT_FLOAT_EQ(Tint(target).r, 1.0F);

  // Shield: on the hero itself, three times its attack, taking 60 % of each loss.
  Cast(10000);
  auto shields = hero->buffComponent->GetBuffListByType(static_cast<int32_t>(BuffTypeEnum::Shield));
  ASSERT_EQ(shields.size(), 1U);
  EXPECT_FLOAT_EQ(static_cast<ShieldBuff*>(shields[0])->mHuDunValue, 150.0F);
  const float heroLife = Life(hero);
  hero->OnReceiveBattleMessage(
      MakeMessage(target, MessageSource::Attack, CritMode::NoCrit, {{P::Attack, -50}, {P::Power, 1}}));
  EXPECT_FLOAT_EQ(Life(hero), heroLife - 20.0F);
  EXPECT_FLOAT_EQ(static_cast<ShieldBuff*>(shields[0])->mHuDunValue, 120.0F);
  world.Run(1.0);
  Cast(10000); // a second shield replaces the first
  EXPECT_EQ(hero->buffComponent->GetBuffListByType(static_cast<int32_t>(BuffTypeEnum::Shield)).size(), 1U);

  // Flames: at once on everyone in the 3 × 3 around the target.
  hero->SetTargetActor(target);
  const float targetLife = Life(target);
  const float nearLife = Life(nearTarget);
  const float farLife = Life(far);
  Cast(11000);
  EXPECT_LT(Life(target), targetLife);
  EXPECT_LT(Life(nearTarget), nearLife);
  EXPECT_FLOAT_EQ(Life(far), farLife);

  // Meteors: a bullet for each enemy in the 7 × 7 around the hero.
  const float behindLife = Life(behind);
  const float farLife2 = Life(far);
  Cast(13000);
  EXPECT_LT(Life(behind), behindLife);
  EXPECT_FLOAT_EQ(Life(far), farLife2);

  // Summon: a minion on the cell behind the hero; casting again only calls it back.
  Cast(6000);
  ASSERT_EQ(hero->GetMinionCount(), 1);
  EXPECT_EQ(world.summons, 1);
  Minion* minion = hero->minionList.front().As<Minion>();
  ASSERT_NE(minion, nullptr);
  EXPECT_EQ(minion->minionData->entryId, 1000 + 1); // the content's level 0 plus the player's level 1
  const Vector2Int behindHero = hero->GetRelativeNextPosition(Direction::Down, 1, false);
  EXPECT_EQ(minion->fightActorData->gridPosition, behindHero);
  minion->SetGridPosition({20, 20}, true);
  world.Run(1.0);
  Cast(6000);
  EXPECT_EQ(hero->GetMinionCount(), 1);
  EXPECT_EQ(world.summons, 1);
  EXPECT_EQ(minion->fightActorData->gridPosition, behindHero);

  // Knock-back: a monster next to the hero slides three cells straight away from it.
  behind->SetGridPosition({9, 9}, true);
  Cast(9000);
  EXPECT_EQ(behind->fightActorData->gridPosition, (Vector2Int{6, 6}));
  world.Frames(2);
  EXPECT_FALSE(behind->buffComponent->HasBuffByClassType(static_cast<int32_t>(BuffTypeEnum::Repel)));

  // Hiding: on the hero until it steps.
  Cast(8000);
  EXPECT_TRUE(hero->buffComponent->HasBuffByClassType(static_cast<int32_t>(BuffTypeEnum::Hide)));
  EXPECT_EQ(hero->fightActorData->hideLevel, 1);
  EXPECT_FLOAT_EQ(Tint(hero).a, 0.5F);
  hero->SetGridPosition({10, 11}, true);
  world.Frames(2);
  EXPECT_FLOAT_EQ(Tint(hero).a, 1.0F);
  EXPECT_FALSE(hero->buffComponent->HasBuffByClassType(static_cast<int32_t>(BuffTypeEnum::Hide)));

  // Every kind that came ends: the shield runs out after its 30 s.
  world.Run(31.0);
  EXPECT_FALSE(hero->buffComponent->HasBuffByClassType(static_cast<int32_t>(BuffTypeEnum::Shield)));
  for (const Engine::Log::Line& line : log.Lines()) {
    EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
  }
  EXPECT_GT(effects->PooledCount("Prefab/Effect/409"), 0); // the cast flashes played and came back
  for (int id : {3000, 4000, 6000, 8000, 9000, 10000, 11000, 13000}) {
    EXPECT_GE(works[id], 1) << id;
    EXPECT_EQ(hero->skillComponent->GetSkillById(id)->SkillStateProperty(), SkillState::Ready) << id;
  }
}
} // namespace
