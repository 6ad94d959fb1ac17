/*
 * Runs the decision code of heroes, minions, guards and monsters inside a real play scene. A test
 * enters play, arranges actors, levels and properties, then either calls an AI check directly to
 * see a single decision or steps the loop to watch behaviour over time. Results are read from the
 * actors' state, target, cell and item counts. Tests with several cases either destroy the world
 * after each one or reset the values they depend on.
 */
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"
#include "game/Hotfix/GamePlay/Ai/GuardAi.h"
#include "game/Hotfix/GamePlay/Ai/HeroAi.h"
#include "game/Hotfix/GamePlay/Ai/MinionAi.h"
#include "game/Hotfix/GamePlay/Ai/MonsterAi.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

namespace {

using world_test::WorldFixture;

class ActorAiTest : public WorldFixture {
protected:
  // Gives access to HeroAi's own tasks, so a test can trigger one decision at a chosen moment
  // instead of waiting for the loop to reach it.
  HeroAi& Ai() { return *dynamic_cast<HeroAi*>(TheHero().heroAi); }
  HeroData& Data() { return *TheHero().heroData; }
  float Property(int32_t type) { return Data().GetPropertyValue(type); }
  void SetProperty(int32_t type, float value) {
    Data().propertyComponent->SetBasePropertyValueByType(type, value);
  }

  // The level is written to the player module first, because UpdateHeroLevel takes no argument and
  // carries the module's value to the hero. Set life or magic after this call, since the maximum
  // they are measured against depends on the level.
  void SetPlayerLevel(int32_t level) {
    GameModuleManager::Instance().GetOpenModule<PlayerModule>()->playerModuleData.playerLevel = level;
    GamePlayBridge::UpdateHeroLevel();
    TheHero().heroData->propertyComponent->Synchronize();
  }

  // The grassland with only one monster left, standing at `cell`, and the hero at `heroCell`; the
  // camera looks at the hero.
  Monster* GrasslandWithOneMonster(Vector2Int cell, Vector2Int heroCell) {
    Mode().ChangeScene(1);
    GameScene& scene = *Mode().gameScene;
    GameSceneData& data = *Mode().gameState->GetCurrentData();
    // Monsters are taken from the back until the front one remains. The record is removed before
    // the actor is recycled, as it is reached through the actor. The loop ends only because
    // RecycleMonster shortens monsterList.
    while (scene.monsterList.size() > 1) {
      Monster* monster = scene.monsterList.back().get();
      data.RemoveMonsterData(monster->monsterData);
      scene.RecycleMonster(monster);
    }
    Mode().FlushRecycled();
    // No refresh during the test: every point waits for its next period.
    for (MonsterPointInfo& point : data.sceneInfo->monsterPointInfoList) {
      point.refreshTime = 100000;
    }
    Monster* monster = scene.monsterList.front().get();
    // Both actors are placed before the camera snaps, because the camera looks at the hero and
    // must pick up its new cell.
    monster->SetGridPosition(cell, true);
    TheHero().SetGridPosition(heroCell, true);
    camera->SnapToTarget();
    loop->StepOneFrame(); // the view's corners follow the camera
    return monster;
  }

  // Adds a monster to both the saved records and the scene, the same two lists that
  // GrasslandWithOneMonster empties. The cell is set on the record before the actor is created
  // from it. The scene keeps ownership, so the returned pointer is only borrowed.
  Monster* AddMonster(int32_t id, Vector2Int cell) {
    std::shared_ptr<MonsterData> data = MonsterData::CreateMonsterData(id);
    data->gridPosition = cell;
    GameSceneData& sceneData = *Mode().gameState->GetCurrentData();
    sceneData.monsterDataList.push_back(data);
    Mode().gameScene->monsterList.push_back(Mode().CreateMonster(data));
    return Mode().gameScene->monsterList.back().get();
  }
};

TEST_F(ActorAiTest, WithAutomaticFightOnAndNoMonsterTheHeroStandsStill) {
  EnterPlay();
  Battle().SetAutoFight(true);
  // Remembered before the run, so that even a single step in the three seconds would show.
  const Vector2Int cell = Data().gridPosition;
  Run(3.0);
  EXPECT_EQ(Data().gridPosition, cell);
  EXPECT_EQ(Data().actorState, ActorState::Idle);
  EXPECT_EQ(TheHero().GetTarget(), nullptr);
}

TEST_F(ActorAiTest, TheHerosFirstChoiceFollowsItsPriorities) {
  struct Case {
    const char* name;
    int32_t level;
    bool withMinion;
    float magic;
    int32_t expectedAction; // lastActionId after the check; 0: a plain attack
    ActorState expectedState;
  };
  // Each row takes away what the row before it relied on: first the missing minion, then the
  // level, then the magic. At level 2 the hero has no minion either, yet the lightning is
  // expected, so summoning and the shield are not open to it there.
  const Case cases[] = {
      {"summon first, even with an enemy in range", 10, false, 1000.0F, GameDefine::zhaoHuanKuLou,
       ActorState::Skill},
      {"then the magic shield", 10, true, 1000.0F, GameDefine::magicShield, ActorState::Skill},
      {"the lightning before a plain attack", 2, false, 1000.0F, GameDefine::leiDianShu, ActorState::Skill},
      {"a plain attack without magic", 2, false, 0.0F, 0, ActorState::Attack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterPlay();
    GrasslandWithOneMonster({20, 15}, {18, 15});
    SetPlayerLevel(c.level);
    // A minion already at the hero's side removes the reason to summon, which lets the next
    // priority show.
    if (c.withMinion) {
      TheHero().CheckAddMinion(Mode().CreateMinion(1001));
    }
    SetProperty(PropertyItemTable::MaxMagic, 1000.0F);
    SetProperty(PropertyItemTable::Magic, c.magic);
    Battle().SetAutoFight(true);
    // -1 is no skill id and differs from the 0 of a plain attack, so a match proves that this
    // check wrote the value.
    TheHero().lastActionId = -1;
    Ai().OnAiCheckTask();
    EXPECT_EQ(TheHero().lastActionId, c.expectedAction);
    EXPECT_EQ(Data().actorState, c.expectedState);
    // The next case calls EnterPlay again and needs a fresh world, without this one's minion,
    // target or running action.
    world->Destroy();
  }
}

TEST_F(ActorAiTest, ContinuousAttackRepeatsAHealOnlyWhileSomeoneIsHurt) {
  constexpr int32_t cure = 7000; // a SingleRestore skill
  struct Case {
    const char* name;
    bool heroHurt;
    bool minionHurt;
    bool expectCast;
  };
  const Case cases[] = {
      {"nobody hurt", false, false, false},
      {"the hero hurt", true, false, true},
      {"a minion hurt", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterPlay();
    GrasslandWithOneMonster({20, 15}, {18, 15});
    // The level comes before the wounds below, because half of MaxLife has to be taken from the
    // final maximum.
    SetPlayerLevel(20);
    Minion* minion = Mode().CreateMinion(1001);
    TheHero().CheckAddMinion(minion);
    minion->SetGridPosition({17, 15}, true);
    if (c.heroHurt) {
      SetProperty(PropertyItemTable::Life, Property(PropertyItemTable::MaxLife) / 2);
    }
    if (c.minionHurt) {
      auto& properties = *minion->fightActorData->propertyComponent;
      properties.SetBasePropertyValueByType(PropertyItemTable::Life,
                                            properties.GetPropertyValue(PropertyItemTable::MaxLife) / 2);
    }
    Battle().SetContinuousAttack(true);
    // Continuous attack repeats the last action, so naming the heal here makes it the candidate
    // without the player having cast it.
    TheHero().lastActionId = cure;
    Ai().OnAiCheckTask();
    // The monster is in reach in all three cases, so only the wounds decide whether the hero
    // enters the Skill state.
    EXPECT_EQ(Data().actorState == ActorState::Skill, c.expectCast);
    EXPECT_NE(TheHero().GetTarget(), nullptr) << "the nearest enemy in reach became the target";
    world->Destroy();
  }
}

TEST_F(ActorAiTest, AFarMonsterIsApproachedUntilItComesWithinAttackDistance) {
  EnterPlay();
  // The two stand 16 cells apart on one row, so the expected path is a straight line along x.
  Monster* monster = GrasslandWithOneMonster({30, 15}, {14, 15});
  monster->monsterAi->SetActive(false); // it stands still for the test
  Battle().SetAutoFight(true);
  Ai().OnAiCheckTask();
  // The path is read before any frame runs, while all its cells are still pending.
  const auto& path = TheHero().moveComponent->PendingCells();
  ASSERT_FALSE(path.empty()) << "no enemy in the search area: walk toward the nearest";
  EXPECT_EQ(path.back(), (Vector2Int{14 + Data().attackDistance - 1, 15}))
      << "attackDistance - 1 cells straight on";

  // The automatic fight stops the walk as soon as the monster is within attack distance.
  for (int i = 0; i < 60 * 20 && !TheHero().IsInAttackDistance(monster); ++i) {
    loop->StepOneFrame();
  }
  // The fight goes on for a moment after arrival; the hero must not walk out of reach again.
  Run(1.5);
  EXPECT_TRUE(TheHero().IsInAttackDistance(monster));
  EXPECT_LE(MapTools::CalculateDistance(Data().gridPosition, monster->monsterData->gridPosition),
            Data().attackDistance);
}

TEST_F(ActorAiTest, PotionsAreDrunkAtTheirThresholds) {
  struct Case {
    const char* name;
    int32_t level; // the hero's maximum life follows the level
    float missing; // life missing; negative: a fraction of the maximum left instead
    std::vector<int32_t> held;
    int32_t expectedDrunk; // 0: none
  };
  EnterPlay();
  // Strengths come from the AI itself, so the rows below stay at the edges of the rule when the
  // tables change.
  const float small = static_cast<float>(Ai().GetLifePotionValue(0));
  const float middle = static_cast<float>(Ai().GetLifePotionValue(1));
  const float large = static_cast<float>(Ai().GetLifePotionValue(2));
  ASSERT_LT(small, middle);
  ASSERT_LT(middle, large);
  // Two rules meet here. Normally the largest held potion is drunk whose strength is strictly less
  // than the missing life, so missing exactly the large amount gives 101. When life is very low, a
  // held potion is drunk even if it restores more than is missing; the rows place that limit
  // between 15 % and 25 %.
  const Case cases[] = {
      {"missing more than the largest", 40, large + 1, {100, 101, 102}, 102},
      {"missing just the largest is not more", 40, large, {100, 101, 102}, 101},
      {"missing more than the middle only", 40, middle + 1, {100, 101, 102}, 101},
      {"missing more than the small only", 40, small + 1, {100, 101, 102}, 100},
      {"little missing", 40, small - 1, {100, 101, 102}, 0},
      {"the largest missing but not held", 40, large + 1, {101}, 101},
      {"at 15 % life with only small potions", 1, -0.15F, {100}, 100},
      {"at 15 % life, less missing than a middle one", 1, -0.15F, {101}, 101},
      {"at 25 % life, less missing than a middle one", 1, -0.25F, {101}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayerLevel(c.level);
    // All six counts are cleared, so potions left from the row before cannot be chosen.
    for (int32_t id : {100, 101, 102, 110, 111, 112}) {
      SetCount(id, 0);
    }
    for (int32_t id : c.held) {
      SetCount(id, 3);
    }
    const float maxLife = Property(PropertyItemTable::MaxLife);
    ASSERT_GT(maxLife, c.missing);
    // The sign selects the meaning: 0.15 negative leaves 15 % of the maximum, while a positive
    // number is subtracted from it.
    SetProperty(PropertyItemTable::Life, c.missing >= 0.0F ? maxLife - c.missing : maxLife * -c.missing);
    if (c.missing < 0.0F) {
      // At 15 % left, 85 % is missing. This must stay below the middle strength, or the normal
      // rule would explain the drink and the low-life rule would go untested.
      ASSERT_LT(maxLife * (1.0F + c.missing), middle) << "less missing than a middle potion gives";
    }
    Ai().OnUsePotionTask();
    for (int32_t id : c.held) {
      // One call drinks at most one potion, so the expected id drops from 3 to 2 and the others
      // stay at 3.
      EXPECT_EQ(Count(id), id == c.expectedDrunk ? 2 : 3) << id;
    }
  }

  // Magic: the largest potion whose strength the missing magic exceeds.
  SetPlayerLevel(60);
  for (int32_t id : {110, 111, 112}) {
    SetCount(id, 3);
  }
  const float magicMiddle = static_cast<float>(Ai().GetMagicPotionValue(1));
  const float maxMagic = Property(PropertyItemTable::MaxMagic);
  ASSERT_GT(maxMagic, magicMiddle + 1);
  // One more than the middle strength is missing, which passes the small and middle potions but
  // not the large one, so 111 is drunk.
  SetProperty(PropertyItemTable::Magic, maxMagic - magicMiddle - 1);
  Ai().OnUsePotionTask();
  EXPECT_EQ(Count(110), 3);
  EXPECT_EQ(Count(111), 2);
  EXPECT_EQ(Count(112), 3);
}

TEST_F(ActorAiTest, AMinionWithoutEnemiesFollowsTheHeroOneStepAtATime) {
  EnterPlay();
  Minion* minion = Mode().CreateMinion(1001);
  ASSERT_NE(minion, nullptr);
  TheHero().CheckAddMinion(minion);
  const Vector2Int heroCell = Data().gridPosition;
  const Vector2Int follow{heroCell.x, heroCell.y + 1}; // behind a hero facing Down
  // The minion starts four cells beside its goal on the same row, so the shortest way takes
  // exactly the four cell changes counted below.
  minion->SetGridPosition({heroCell.x + 4, heroCell.y + 1}, true);
  int checks = 0;
  for (int i = 0; i < 60 * 10 && minion->GetActorData()->gridPosition != follow; ++i) {
    const Vector2Int before = minion->GetActorData()->gridPosition;
    loop->StepOneFrame();
    const Vector2Int after = minion->GetActorData()->gridPosition;
    EXPECT_LE(MapTools::CalculateDistance(before, after), 1) << "one step at a time";
    checks += before != after ? 1 : 0;
  }
  EXPECT_EQ(minion->GetActorData()->gridPosition, follow);
  EXPECT_EQ(checks, 4);
  Run(3.0);
  EXPECT_EQ(minion->GetActorData()->gridPosition, follow) << "it stays there";
}

TEST_F(ActorAiTest, AGuardStrikesTheNearestMonsterInReachAndTurnsToANearerOne) {
  EnterPlay();
  Guard* guard = Mode().gameScene->guardList.front().get();
  GuardAi& ai = *dynamic_cast<GuardAi*>(guard->guardAi);
  const Vector2Int at = guard->GetActorData()->gridPosition;
  // The hero is brought within three cells of the guard so that the camera, which follows it,
  // shows the guard's surroundings; the frame then updates the view.
  TheHero().SetGridPosition({at.x - 3, at.y}, true);
  camera->SnapToTarget();
  loop->StepOneFrame();
  // This monster is two cells away by the larger axis; the later one stands directly next to the
  // guard, at distance 1.
  Monster* far = AddMonster(1001, {at.x - 2, at.y + 1});
  ai.OnAiCheck();
  EXPECT_EQ(guard->GetTarget(), far);
  Monster* near = AddMonster(1001, {at.x, at.y + 1});
  // Idle is restored by hand so that the first strike does not hold up the second check.
  guard->guardData->actorState = ActorState::Idle;
  ai.OnAiCheck();
  EXPECT_EQ(guard->GetTarget(), near) << "no target is kept from one check to the next";
  EXPECT_EQ(guard->GetActorData()->gridPosition, at) << "guards never move";
}

TEST_F(ActorAiTest, AMonsterDropsATargetThatLeftItsChaseDistanceAndStaysPut) {
  EnterPlay();
  Monster* monster = GrasslandWithOneMonster({20, 15}, {22, 15});
  MonsterAi& ai = *dynamic_cast<MonsterAi*>(monster->monsterAi);
  ai.OnAiCheck();
  EXPECT_EQ(monster->GetTarget(), &TheHero());
  const Vector2Int cell = monster->monsterData->gridPosition;
  // One cell beyond chaseDistance is the nearest cell that counts as outside, since the limit
  // itself is still within the chase.
  TheHero().SetGridPosition({cell.x + monster->monsterData->monsterTableEntry->chaseDistance + 1, 15}, true);
  ai.OnAiCheck();
  EXPECT_EQ(monster->GetTarget(), nullptr);
  EXPECT_FALSE(monster->moveComponent->IsMoving()) << "it does not walk back to its point";
  EXPECT_EQ(monster->monsterData->gridPosition, cell);
}

} // namespace
