/*
 * Checks when and where a scene's monster records are created, how they are counted, and what a
 * monster's death awards. Most tests build a GameSceneData by hand over a small open map. That
 * data is not part of the running world, so its records change only when a test refreshes, updates
 * or removes them. Where the number of draws or the chosen cells matter, the random source of
 * MapTools is replaced. The last two tests use GameState and the shipped tables instead.
 */
#include "game/Hotfix/GameDocument/Table/MonsterTable.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"
#include "tests/game/Hotfix/GamePlay/Scene/Support/WorldFixture.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

using world_test::WorldFixture;

// A scene's data over a hand-made map: every cell walkable unless a test blocks it.
std::unique_ptr<GameSceneData> MakeSceneData(int32_t width, int32_t height) {
  // The sceneId is only a label here: no table row is looked up for it, and the map is filled in
  // directly.
  auto data = std::make_unique<GameSceneData>();
  data->sceneId = 77;
  data->sceneInfo = std::make_unique<SceneInfo>();
  data->sceneInfo->width = width;
  data->sceneInfo->height = height;
  // Cells are stored row by row, with x running fastest, and each carries its own coordinates. The
  // map has no monster points until a test adds them.
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      CellInfo cell;
      cell.x = x;
      cell.y = y;
      cell.walkable = true;
      data->sceneInfo->cellInfoList.push_back(cell);
    }
  }
  return data;
}

// The density list pairs a monster's id with the number to reach, so {{1001, 3}} asks for three of
// monster 1001.
MonsterPointInfo MakePoint(int32_t x, int32_t y, int32_t width, int32_t height, int32_t refreshTime,
                           std::vector<MonsterDensityInfo> density) {
  MonsterPointInfo point;
  point.x = x;
  point.y = y;
  point.width = width;
  point.height = height;
  point.refreshTime = refreshTime;
  point.monsterDensityInfoList = std::move(density);
  return point;
}

using GameSceneDataTest = WorldFixture;

// A density is a target for the whole scene, not an amount to add per point. The first point
// brings the count from 0 to 3 and the second adds only the missing 2, so a further refresh adds
// nothing.
TEST_F(GameSceneDataTest, PointsListingTheSameMonsterShareOneCount) {
  auto data = MakeSceneData(20, 10);
  data->sceneInfo->monsterPointInfoList.push_back(MakePoint(0, 0, 5, 5, 20, {{1001, 3}}));
  data->sceneInfo->monsterPointInfoList.push_back(MakePoint(10, 0, 5, 5, 20, {{1001, 5}}));
  data->ForceRefreshMonster();
  EXPECT_EQ(data->GetMonsterCount(1001), 5)
      << "3 from the first point, then the second tops the scene up to 5";
  data->ForceRefreshMonster();
  EXPECT_EQ(data->GetMonsterCount(1001), 5);
  EXPECT_EQ(data->newMonsterDataList.size(), 5U);

  // Collecting the cells in a set drops repeats, so five entries for five monsters means that no
  // cell was used twice.
  std::set<std::pair<int32_t, int32_t>> cells;
  for (const auto& monster : data->monsterDataList) {
    EXPECT_NE(monster->direction, Direction::UpLeft);
    EXPECT_LE(static_cast<int>(monster->direction), 6);
    EXPECT_NE(monster->monsterTableEntry, nullptr);
    cells.insert({monster->gridPosition.x, monster->gridPosition.y});
  }
  EXPECT_EQ(cells.size(), 5U) << "no two new monsters share a cell";
}

// Shows how attempts are counted. With a density of 4 and no free cell, attempts 0 and 2 are made
// while 1 and 3 are skipped, giving 2 attempts of 2 draws. A density of 3 also makes attempts 0
// and 2, so it gives the same 4 draws.
TEST_F(GameSceneDataTest, ARejectedCellAlsoUsesUpTheNextAttempt) {
  struct Case {
    const char* name;
    int32_t count;
    bool walkable;
    int expectedDraws; // draws of a random cell (x and y each draw once per attempt)
    int32_t expectedMonsters;
  };
  const Case cases[] = {
      {"every cell rejected, density 4", 4, false, 2 * 2, 0},
      {"every cell rejected, density 3", 3, false, 2 * 2, 0},
      {"every cell free, density 4", 4, true, 4 * 2, 4},
  };
  for (const Case& c : cases) {
    auto data = MakeSceneData(10, 10);
    for (CellInfo& cell : data->sceneInfo->cellInfoList) {
      cell.walkable = c.walkable;
    }
    int draws = 0;
    int32_t next = 0;
    MapTools::SetRandomRange([&](int32_t min, int32_t maxExclusive) {
      ++draws;
      // Walks the area cell by cell so that free cells are never chosen twice.
      const int32_t span = maxExclusive - min;
      return span <= 1 ? min : min + (next++ % span);
    });
    // The point's own density list is empty because the monster and its number are passed in
    // directly.
    data->CheckRefreshMonster(MakePoint(0, 0, 10, 10, 20, {}), 1001, c.count);
    // The replacement captures locals of this loop round, so the default source has to be restored
    // before they disappear.
    MapTools::SetRandomRange({});
    // Facing draws of created monsters come from the same source: one per monster.
    EXPECT_EQ(draws, c.expectedDraws + c.expectedMonsters) << c.name;
    EXPECT_EQ(data->GetMonsterCount(1001), c.expectedMonsters) << c.name;
  }
}

// Covers the timer of a single point: the first update is due at once, and a loss is made good
// only when 300 s have passed since that refresh, not since the loss.
TEST_F(GameSceneDataTest, APointRefreshesOnItsFirstUpdateAndThenOnlyAfterItsRefreshTime) {
  auto data = MakeSceneData(12, 12);
  data->sceneInfo->monsterPointInfoList.push_back(MakePoint(0, 0, 12, 12, 300, {{1001, 3}}));
  // Distinct cells every draw, so that no attempt is lost to a repeated cell.
  int32_t next = 0;
  MapTools::SetRandomRange([&next](int32_t min, int32_t maxExclusive) {
    const int32_t span = maxExclusive - min;
    // Steps of 5 over a span of 12 visit all twelve values before repeating, because 5 and 12
    // share no factor.
    return span <= 1 ? min : min + (next++ * 5 % span);
  });
  data->UpdateData();
  ASSERT_EQ(data->GetMonsterCount(1001), 3) << "due on the first update";
  Run(10.0);
  data->RemoveMonsterData(data->monsterDataList.front().get());
  ASSERT_EQ(data->GetMonsterCount(1001), 2);

  // Starts at 10 because that much virtual time has already passed since the first refresh.
  double waited = 10.0;
  // The limit of 400 s ends the loop if the monster never returns, so that a broken timer fails
  // the test instead of hanging it.
  while (data->GetMonsterCount(1001) < 3 && waited < 400.0) {
    Run(1.0);
    waited += 1.0;
    data->UpdateData();
  }
  EXPECT_EQ(data->GetMonsterCount(1001), 3);
  EXPECT_GE(waited, 300.0) << "not before 300 s after the previous refresh";
  // The small allowance above 300 is for the one-second steps in which the time is advanced.
  EXPECT_LE(waited, 302.0);
}

// A forced refresh leaves the point's timer alone. The attempt on the blocked map fails, yet the
// next UpdateData still counts as the first and is due.
TEST_F(GameSceneDataTest, ForcedRefreshIgnoresTheTimersAndAMapWithoutFreeCellsCreatesNothing) {
  auto data = MakeSceneData(4, 4);
  for (CellInfo& cell : data->sceneInfo->cellInfoList) {
    cell.walkable = false;
  }
  data->sceneInfo->monsterPointInfoList.push_back(MakePoint(0, 0, 4, 4, 1000, {{1001, 2}}));
  data->ForceRefreshMonster();
  EXPECT_EQ(data->GetMonsterCount(1001), 0);
  for (CellInfo& cell : data->sceneInfo->cellInfoList) {
    cell.walkable = true;
  }
  data->UpdateData(); // the first update is due
  EXPECT_EQ(data->GetMonsterCount(1001), 2);
  data->RemoveMonsterData(data->monsterDataList.back().get());
  data->UpdateData(); // the timer holds it back
  EXPECT_EQ(data->GetMonsterCount(1001), 1);
  data->ForceRefreshMonster(); // the forced refresh does not wait
  EXPECT_EQ(data->GetMonsterCount(1001), 2);
}

// A scene id without a table row still gets a data object, which is kept, so repeated visits
// return the same address and callers receive no null for it.
TEST_F(GameSceneDataTest, ASceneWithoutRowOrMapNeverRefreshes) {
  GameState state;
  GameSceneData* missing = state.GetAddSceneData(999);
  EXPECT_EQ(missing->sceneTableEntry, nullptr);
  EXPECT_EQ(missing->sceneInfo, nullptr);
  missing->ForceRefreshMonster();
  missing->UpdateData();
  EXPECT_TRUE(missing->monsterDataList.empty());
  EXPECT_EQ(state.GetAddSceneData(999), missing) << "kept after the first visit";

  GameSceneData* grassland = state.GetAddSceneData(1);
  ASSERT_NE(grassland->sceneInfo, nullptr);
  // A first visit refreshes at once; a random cell drawn twice costs two attempts, so up to six.
  EXPECT_GT(grassland->GetMonsterCount(1001), 0);
  EXPECT_LE(grassland->GetMonsterCount(1001), 6);
  EXPECT_EQ(state.gameSceneDataList.size(), 2U);
}

TEST_F(GameSceneDataTest, RandomAwardsWinTheirRollAndFixedAwardsComeFirst) {
  // Monster 1001 with one fixed award and two random ones: chance 0 and chance 1.
  std::string row = world_test::DocumentRow("Monster", "1001");
  ASSERT_FALSE(row.empty());
  // The header is the document's text up to the first line break. It is put in front of the single
  // row to form a complete small document.
  const std::string header =
      world_test::DocumentText("Monster").substr(0, world_test::DocumentText("Monster").find('\n'));
  nlohmann::json cells = nlohmann::json::parse(row);
  // The last two numbers of an award become the returned pair, here 2 and 40. In the random cell,
  // entries are split by a bar and begin with their chance: 0 for the first, 1 for the second.
  cells[14] = "0,2,40";
  cells[15] = "0,0,1,7|1,0,0,9";
  MonsterTable::instance().Load("Monster", header + "\n" + cells.dump() + "\n");
  // One roll could miss a faulty chance by luck, so the award is drawn many times.
  for (int i = 0; i < 200; ++i) {
    const auto awards = GameState::GetMonsterAward(1001);
    ASSERT_EQ(awards.size(), 2U) << "a chance of 0 never wins (the draw is never exactly 0 here)";
    EXPECT_EQ(awards[0], (std::pair<int32_t, int64_t>{2, 40}));
    EXPECT_EQ(awards[1], (std::pair<int32_t, int64_t>{0, 9}));
  }
  EXPECT_TRUE(GameState::GetMonsterAward(424242).empty());
  EXPECT_FALSE(GameState::GetRandomAward(std::nullopt).has_value());
  EXPECT_FALSE(GameState::GetRandomAward(std::vector<RandomItemData>{}).has_value());
  // The fixture loads the tables just once per process, so the shipped document must be put back
  // here for the tests that follow.
  MonsterTable::instance().Load("Monster", world_test::DocumentText("Monster"));
}

} // namespace
