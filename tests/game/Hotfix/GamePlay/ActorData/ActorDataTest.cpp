/*
 * Checks the plain data records behind heroes, minions and monsters: how ids, cells, camps,
 * distances, clocks and properties behave when read directly, with no world or actors built. The
 * fixture loads the fighter tables around every test, since some tests overwrite a table and one
 * installs its own source for the player's level. Records are made by their Create functions and
 * then questioned or altered in place.
 */
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"
#include "game/Hotfix/GamePlay/ActorData/HeroData.h"
#include "game/Hotfix/GamePlay/ActorData/MinionData.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
using P = PropertyItemTable;

class ActorDataTest : public ::testing::Test {
protected:
  void SetUp() override { LoadFighterTables(); }
  void TearDown() override {
    // The level-up test installs a lambda that refers to its own local variable, so the source
    // must be gone before another test creates a hero.
    HeroData::SetPlayerLevelSource(nullptr);
    LoadFighterTables();
  }
};

TEST_F(ActorDataTest, MinionRowIdSplitsIntoKindAndLevel) {
  // The last digits carry the level: 6003 becomes id 6000 at level 3, and 1001 becomes id 1000 at
  // level 1.
  auto minion = MinionData::CreateMinionData(6003);
  EXPECT_EQ(minion->id, 6000);
  EXPECT_EQ(minion->level, 3);
  auto skeleton = MinionData::CreateMinionData(1001);
  ASSERT_NE(skeleton->minionTableEntry, nullptr);
  EXPECT_EQ(skeleton->id, 1000);
  EXPECT_FLOAT_EQ(skeleton->GetPropertyValue(P::Life), skeleton->GetPropertyValue(P::MaxLife));
  EXPECT_GT(skeleton->GetPropertyValue(P::Life), 0.0F);
}

TEST_F(ActorDataTest, OccupationAndCampsOfRecords) {
  ActorData data;
  data.gridPosition = {5, 5};
  EXPECT_TRUE(data.IsCellOccpied(5, 5));
  EXPECT_FALSE(data.IsCellOccpied(6, 5));
  // From origin (5, 5), a size of 2 by 3 covers x 5 to 6 and y 5 to 7, so (6, 7) is the last cell
  // and (7, 7) is one past it.
  data.gridSize = {2, 3};
  EXPECT_TRUE(data.IsCellOccpied(6, 7));
  EXPECT_FALSE(data.IsCellOccpied(7, 7));
  EXPECT_TRUE(data.IsEnemy(nullptr));
  EXPECT_FALSE(data.IsFriend(nullptr));
  ActorData neutral;
  neutral.campType = CampType::Neutral;
  data.campType = CampType::Enemy;
  EXPECT_TRUE(data.IsFriend(&neutral));
  EXPECT_FALSE(data.IsEnemy(&neutral));
}

TEST_F(ActorDataTest, ViewAttackAndChaseDistances) {
  auto hero = HeroData::CreateHeroData("u");
  hero->viewDistance = 20.0F;
  // The hero's view excludes its limit: at 20, cell 19 is seen and cell 20 is not. The monster
  // below includes its limit, seeing 5 cells away at a viewDistance of 5.
  EXPECT_TRUE(hero->IsInView(Vector2Int{19, 0}));
  EXPECT_FALSE(hero->IsInView(Vector2Int{20, 0}));
  EXPECT_TRUE(hero->IsInChaseDistance(Vector2Int{500, 500}));

  auto monster = MonsterData::CreateMonsterData(1001);
  // The row is copied before it is changed, because the record only points at its table entry;
  // editing that entry would reach others that use it.
  auto row = std::make_shared<MonsterTableEntry>(*monster->monsterTableEntry);
  row->viewDistance = 5;
  row->attackDistance = 1;
  row->chaseDistance = 10;
  monster->monsterTableEntry = row;
  EXPECT_TRUE(monster->IsInView(Vector2Int{5, -5}));
  EXPECT_FALSE(monster->IsInView(Vector2Int{6, 0}));
  // A diagonal neighbour counts as distance 1, so the larger axis difference decides: (1, 1) is in
  // reach and (2, 1) is not.
  EXPECT_TRUE(monster->IsInAttackDistance(Vector2Int{1, 1}));
  EXPECT_FALSE(monster->IsInAttackDistance(Vector2Int{2, 1}));
  EXPECT_TRUE(monster->IsInChaseDistance(Vector2Int{10, 0}));
  EXPECT_FALSE(monster->IsInChaseDistance(Vector2Int{11, 0}));
}

TEST_F(ActorDataTest, IntervalClocksStopAtTheirInterval) {
  Engine::MainLoop loop(Engine::MainLoop::Clock::Virtual, 0.25);
  auto monster = MonsterData::CreateMonsterData(1001);
  const float attackInterval = monster->monsterTableEntry->attackInterval;
  EXPECT_FALSE(monster->CanAttack());
  // Forty frames of 0.25 seconds make ten virtual seconds, long enough for both clocks to run out.
  for (int i = 0; i < 40; ++i) {
    loop.StepOneFrame();
    monster->Update();
  }
  EXPECT_TRUE(monster->CanAttack());
  EXPECT_TRUE(monster->IntervalCanMove());
  // The clock may pass its interval by at most one 0.25 second frame and then stops growing; the
  // 1e-4 allows for float rounding.
  EXPECT_LT(monster->mAttackInterval, attackInterval + 0.25F + 1e-4F);
  monster->ResetAttackInterval();
  EXPECT_FALSE(monster->CanAttack());
  monster->actorState = ActorState::Attack;
  EXPECT_FALSE(monster->CanMove());
}

TEST_F(ActorDataTest, HeroKeepsItsLifeAcrossALevelUpAndIsFilledTheFirstTime) {
  int32_t level = 1;
  HeroData::SetPlayerLevelSource([&level] { return level; });
  auto hero = HeroData::CreateHeroData("u");
  const float maxAtOne = hero->GetPropertyValue(P::MaxLife);
  ASSERT_GT(maxAtOne, 0.0F);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Life), maxAtOne);
  // Life is put 50 below the old maximum, so a refill or a rescale during the level-up would show.
  hero->propertyComponent->SetBasePropertyValueByType(P::Life, maxAtOne - 50.0F);
  level = 5;
  hero->UpdateData();
  EXPECT_EQ(hero->level, 5);
  EXPECT_GT(hero->GetPropertyValue(P::MaxLife), maxAtOne);
  EXPECT_FLOAT_EQ(hero->GetPropertyValue(P::Life), maxAtOne - 50.0F);
}

TEST_F(ActorDataTest, FightersTakeTheirPerceptionFromTheirRow) {
  // The fields "2" and "3" after the model id give level and perceptionLevel, and the pair "10,50"
  // gives the 50 life.
  LoadTableText("Monster",
                "[\"7\", \"Owl\", \"51001\", \"2\", \"3\", \"1\", \"1\", \"1\", \"6\", \"10\", \"0\", "
                "\"0\", \"10,50\", \"-1\", \"\", \"\", \"1\", \"\", \"\", \"\", \"\"]\n");
  auto owl = MonsterData::CreateMonsterData(7);
  ASSERT_NE(owl->monsterTableEntry, nullptr);
  EXPECT_EQ(owl->perceptionLevel, 3);
  EXPECT_EQ(owl->level, 2);
  EXPECT_FLOAT_EQ(owl->GetPropertyValue(P::Life), 50.0F);
  EXPECT_EQ(MonsterData::CreateMonsterData(99999)->level, 0) << "no row: no level, no properties";
}

TEST_F(ActorDataTest, MissingAttackDistanceLeavesTheHeroReachingOnlyItsOwnCell) {
  // With only ViewDistance in the table, the attack settings fall back to 0, which still admits
  // distance 0.
  LoadTableText("SpecialParameter", "[\"ViewDistance\", \"11\"]\n");
  auto hero = HeroData::CreateHeroData("u");
  EXPECT_EQ(hero->attackDistance, 0);
  EXPECT_FLOAT_EQ(hero->attackInterval, 0.0F);
  EXPECT_TRUE(hero->IsInAttackDistance(Vector2Int{0, 0}));
  EXPECT_FALSE(hero->IsInAttackDistance(Vector2Int{1, 0}));
}
} // namespace
