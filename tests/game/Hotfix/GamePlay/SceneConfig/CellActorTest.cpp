/*
 * Checks how the cells of a grid keep track of the actors standing on them. Actors enter and leave
 * either through the scene, which handles every cell of the footprint, or through one cell
 * directly. A cell holds handles, so it can go on counting a destroyed actor until
 * ValidateActorList drops it. The tests change an actor's position, data or dead flag after adding
 * it and then look at what the cell still lists.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "tests/game/Hotfix/GamePlay/SceneConfig/TestGrid.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CellActor, AnActorIsListedOnceInEveryCellOfItsFootprint) {
  SceneInfo scene = MakeGrid(4, 4);
  TestActor big({2, 2}, {2, 3}); // reaches past the top edge
  auto footprint = scene.CheckAddActor(&big);
  ASSERT_TRUE(footprint.has_value());
  // One entry per footprint cell, 2 × 3 = 6, row by row from (2, 2). Index 4 is therefore x = 2 +
  // 4 % 2 = 2 and y = 2 + 4 / 2 = 4.
  ASSERT_EQ(footprint->size(), 6U);
  EXPECT_EQ((*footprint)[0], scene.GetCellInfo(2, 2));
  EXPECT_EQ((*footprint)[4], nullptr); // (2, 4) is off the grid
  scene.CheckAddActor(&big);
  EXPECT_EQ(scene.GetCellInfo(3, 3)->GetAcorList().size(), 1U);
  EXPECT_FALSE(scene.GetCellInfo(1, 2)->HasActor());

  scene.CheckRemoveActor(&big);
  for (const CellInfo& cell : scene.cellInfoList) {
    EXPECT_FALSE(cell.HasActor());
  }
}

TEST(CellActor, NullActorsAndActorsWithoutDataAreRefused) {
  SceneInfo scene = MakeGrid(2, 2);
  EXPECT_FALSE(scene.CheckAddActor(nullptr).has_value());
  TestActor noData({0, 0});
  noData.hasData = false;
  EXPECT_FALSE(scene.CheckAddActor(&noData).has_value());
  EXPECT_FALSE(scene.GetCellInfo(0, 0)->HasActor());
  scene.GetCellInfo(0, 0)->CheckAddActor(nullptr);
  EXPECT_FALSE(scene.GetCellInfo(0, 0)->HasActor());
}

TEST(CellActor, ActorsKeepTheirOrderOfArrivalAndClearEmptiesEveryCell) {
  SceneInfo scene = MakeGrid(2, 2);
  TestActor a({0, 0});
  TestActor b({0, 0});
  CellInfo& cell = *scene.GetCellInfo(0, 0);
  cell.CheckAddActor(&b);
  cell.CheckAddActor(&a);
  // b is listed already, so this call neither doubles it nor moves it behind a.
  cell.CheckAddActor(&b);
  std::vector<GridActor*> visited;
  cell.ForActorList([&](GridActor& actor) { visited.push_back(&actor); });
  EXPECT_EQ(visited, (std::vector<GridActor*>{&b, &a}));
  cell.ForActorList(nullptr);
  scene.CheckAddActor(&a);
  scene.ClearCellInfoActorList();
  EXPECT_FALSE(cell.HasActor());
}

TEST(CellActor, ValidationDropsGoneDeadDatalessAndDepartedActors) {
  SceneInfo scene = MakeGrid(6, 6);
  CellInfo& cell = *scene.GetCellInfo(2, 2);
  auto gone = std::make_unique<TestActor>(Vector2Int{2, 2});
  TestActor dead({2, 2});
  TestActor dataless({2, 2});
  TestActor departed({2, 2});
  TestActor neighbour({1, 1}); // a 1 × 1 actor whose inclusive occupation test reaches (2, 2)
  TestActor stays({2, 2});
  for (GridActor* actor :
       std::vector<GridActor*>{gone.get(), &dead, &dataless, &departed, &neighbour, &stays}) {
    cell.CheckAddActor(actor);
  }
  gone.reset();
  dead.dead = true;
  dataless.hasData = false;
  // Moving an actor does not take it off its old cell; the list is stale until it is validated.
  departed.position = {4, 4};
  ASSERT_EQ(cell.GetAcorList().size(), 6U);
  // The handle of a destroyed actor reads null; the cell still counts it until validated.
  EXPECT_EQ(cell.GetAcorList()[0].Get(), nullptr);
  EXPECT_FALSE(scene.IsCellWalkable(2, 2));
  // Only the destroyed actor is skipped, 6 - 1 = 5: dead, dataless and departed ones still reach
  // the callback.
  int visited = 0;
  cell.ForActorList([&](GridActor&) { ++visited; });
  EXPECT_EQ(visited, 5);

  cell.ValidateActorList();
  ASSERT_EQ(cell.GetAcorList().size(), 2U);
  EXPECT_EQ(cell.GetAcorList()[0].Get(), &neighbour);
  EXPECT_EQ(cell.GetAcorList()[1].Get(), &stays);
  EXPECT_TRUE(cell.IsInCell(2, 2));
  EXPECT_FALSE(cell.IsInCell(2, 3));
}

TEST(CellActor, ACopiedActorIsADifferentActor) {
  TestActor original({0, 0});
  TestActor copy = original;
  CellInfo cell;
  cell.CheckAddActor(&original);
  cell.CheckAddActor(&copy);
  EXPECT_EQ(cell.GetAcorList().size(), 2U);
  cell.CheckRemoveActor(&copy);
  ASSERT_EQ(cell.GetAcorList().size(), 1U);
  // Identity decides, not equal contents: removing the copy must leave the original's entry alone.
  EXPECT_EQ(cell.GetAcorList()[0].As<TestActor>(), &original);
}
