/*
 * Covers the questions asked of a scene's grid: cell lookup, steps, lines, circles, rectangles and
 * bands in front of an actor, and the areas and doors placed on the map. The static functions work
 * on bare positions and ignore the edges of the grid; the scene's own methods turn positions into
 * cell pointers. Lines, circles and bands drop what lies off the grid, while a rectangle keeps
 * null entries in its place. Results are compared as ordered lists, so the order of the cells is
 * part of what callers may rely on. Up means growing y.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "tests/game/Hotfix/GamePlay/SceneConfig/TestGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Positions = std::vector<Vector2Int>;

Positions PositionsOf(const std::vector<CellInfo*>& cells) {
  Positions positions;
  for (const CellInfo* cell : cells) {
    // A null entry becomes (-999, -999), which no grid here contains, so nulls stay visible at
    // their place in the order.
    positions.push_back(cell == nullptr ? Vector2Int{-999, -999} : Vector2Int{cell->x, cell->y});
  }
  return positions;
}

} // namespace

TEST(SceneInfoQuery, CellLookupRefusesEveryPositionOffTheGridOrPastTheCellList) {
  SceneInfo scene = MakeGrid(4, 3);
  scene.cellInfoList.resize(10); // the last two cells of the top row are missing
  // The index is pure arithmetic, 2 * 4 + 3 = 11, and is given even though the list now has only
  // 10 entries.
  EXPECT_EQ(scene.GetIndex(3, 2), 11);
  EXPECT_EQ(scene.GetCellInfo(1, 2), &scene.cellInfoList[9]);
  // (4, 0) would give index 4, which is the valid cell (0, 1), so x and y must be checked before
  // the index is used. (2, 2) and (3, 2) are inside the grid, but their indexes 10 and 11 are past
  // the shortened list.
  for (Vector2Int p : Positions{{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {2, 2}, {3, 2}}) {
    EXPECT_EQ(scene.GetCellInfo(p), nullptr) << p.x << "," << p.y;
    EXPECT_FALSE(scene.IsCellWalkable(p));
  }
}

TEST(SceneInfoQuery, AWalkableCellHoldingALiveActorIsNotWalkable) {
  SceneInfo scene = MakeGrid(3, 3, {"...", ".#.", "..."});
  EXPECT_TRUE(scene.IsCellWalkable(0, 0));
  EXPECT_FALSE(scene.IsCellWalkable(1, 1));
  TestActor actor({0, 0});
  scene.CheckAddActor(&actor);
  // Adding an actor leaves the map's own flag alone; IsCellWalkable combines the flag with the
  // actor list, so the cell opens again on removal.
  EXPECT_TRUE(scene.GetCellInfo(0, 0)->walkable);
  EXPECT_FALSE(scene.IsCellWalkable(0, 0));
  scene.CheckRemoveActor(&actor);
  EXPECT_TRUE(scene.IsCellWalkable(0, 0));
}

TEST(SceneInfoQuery, NextPositionStepsByDistanceAndStaysForNoDistanceOrSame) {
  struct Case {
    Direction direction;
    int32_t distance;
    Vector2Int expected;
  };
  // A negative distance means no step, not a step backwards. Results may leave the grid: six to
  // the left of x = 5 is -1, which becomes a null cell only in the lookup below.
  const Case cases[] = {
      {Direction::Up, 2, {5, 7}},        {Direction::UpRight, 1, {6, 6}}, {Direction::Right, 3, {8, 5}},
      {Direction::DownRight, 2, {7, 3}}, {Direction::Down, 1, {5, 4}},    {Direction::DownLeft, 5, {0, 0}},
      {Direction::Left, 6, {-1, 5}},     {Direction::UpLeft, 1, {4, 6}},  {Direction::Up, 0, {5, 5}},
      {Direction::Right, -3, {5, 5}},    {Direction::Same, 4, {5, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneInfo::GetNextPosition(5, 5, c.direction, c.distance), c.expected)
        << static_cast<int>(c.direction) << " × " << c.distance;
  }
  SceneInfo scene = MakeGrid(6, 6);
  EXPECT_EQ(scene.GetNextCellInfo(5, 5, Direction::Left, 6), nullptr);
  EXPECT_EQ(scene.GetNextCellInfo(5, 5, Direction::DownLeft, 5), scene.GetCellInfo(0, 0));
}

TEST(SceneInfoQuery, LinesIncludeTheStartAndSkipOffGridCells) {
  EXPECT_EQ(SceneInfo::GetLinePositionList(2, 3, Direction::Right, 1), (Positions{{2, 3}}));
  EXPECT_TRUE(SceneInfo::GetLinePositionList(2, 3, Direction::Right, 0).empty());
  EXPECT_TRUE(SceneInfo::GetLinePositionList(2, 3, Direction::Right, -2).empty());
  // The length counts cells, not steps: three cells are the start and two steps down and left.
  EXPECT_EQ(SceneInfo::GetLinePositionList(2, 3, Direction::DownLeft, 3),
            (Positions{{2, 3}, {1, 2}, {0, 1}}));
  SceneInfo scene = MakeGrid(4, 4);
  // Four cells to the left of x = 1 would be 1, 0, -1 and -2; the last two are dropped, so the
  // list can be shorter than the length asked for.
  EXPECT_EQ(PositionsOf(scene.GetLineCellInfoList(1, 1, Direction::Left, 4)), (Positions{{1, 1}, {0, 1}}));
  EXPECT_EQ(PositionsOf(scene.GetCellInfoList(Positions{{3, 3}, {4, 3}, {0, 0}})),
            (Positions{{3, 3}, {0, 0}}));
  // The cast picks the overload that takes a pointer, for which null counts as an empty list.
  EXPECT_TRUE(scene.GetCellInfoList(static_cast<const Positions*>(nullptr)).empty());
}

TEST(SceneInfoQuery, CircleIsAStarOfEightCellsUpFirstAndClockwise) {
  SceneInfo scene = MakeGrid(10, 10);
  // One point in each of the eight directions at distance 2, not the closed ring of 16 cells: (5,
  // 6), for example, is left out.
  EXPECT_EQ(PositionsOf(scene.GetCircleCellInfoList(4, 4, 2)),
            (Positions{{4, 6}, {6, 6}, {6, 4}, {6, 2}, {4, 2}, {2, 2}, {2, 4}, {2, 6}}));
  EXPECT_EQ(PositionsOf(scene.GetCircleCellInfoList(4, 4, 0)), (Positions{{4, 4}}));
  EXPECT_TRUE(scene.GetCircleCellInfoList(4, 4, -1).empty());
  // Near the corner the off-grid points of the star are skipped.
  EXPECT_EQ(PositionsOf(scene.GetCircleCellInfoList(1, 1, 2)), (Positions{{1, 3}, {3, 3}, {3, 1}}));
}

TEST(SceneInfoQuery, AreaByRangeIsTheCentreThenCirclesBelowTheRange) {
  SceneInfo scene = MakeGrid(10, 10);
  EXPECT_TRUE(scene.GetAreaCellInfoList(4, 4, -1).empty());
  EXPECT_EQ(PositionsOf(scene.GetAreaCellInfoList(4, 4, 0)), (Positions{{4, 4}}));
  EXPECT_EQ(PositionsOf(scene.GetAreaCellInfoList(4, 4, 1)), (Positions{{4, 4}}));
  Positions range3 = PositionsOf(scene.GetAreaCellInfoList(4, 4, 3));
  // The centre and the circles of radius 1 and 2 give 1 + 2 * 8 = 17. Index 1 starts the first
  // circle at Up, index 9 the second, and 16 is its last point, UpLeft.
  ASSERT_EQ(range3.size(), 17U);
  EXPECT_EQ(range3[1], (Vector2Int{4, 5}));
  EXPECT_EQ(range3[9], (Vector2Int{4, 6}));
  EXPECT_EQ(range3[16], (Vector2Int{2, 6}));
}

TEST(SceneInfoQuery, RectangleRunsRowByRowAndKeepsNullsOffTheGrid) {
  SceneInfo scene = MakeGrid(3, 3);
  // Column x = 3 is off the grid, so each row of three ends in null. Keeping it leaves every cell
  // at index row * width + column, and callers have to check for null.
  EXPECT_EQ(PositionsOf(scene.GetAreaCellInfoList(1, 1, 3, 2)),
            (Positions{{1, 1}, {2, 1}, {-999, -999}, {1, 2}, {2, 2}, {-999, -999}}));
  EXPECT_TRUE(scene.GetAreaCellInfoList(0, 0, 0, 2).empty());
}

TEST(SceneInfoQuery, DirectionArithmeticWrapsInEightAndNeverGivesSame) {
  struct Case {
    Direction d, left, right, opposite, previous, next;
  };
  // A quarter turn is two steps of eight, wrapped at both ends: Up 0 - 2 becomes 6, Left, and
  // UpLeft 7 + 2 becomes 1, UpRight.
  const Case cases[] = {
      {Direction::Up, Direction::Left, Direction::Right, Direction::Down, Direction::UpLeft,
       Direction::UpRight},
      {Direction::UpRight, Direction::UpLeft, Direction::DownRight, Direction::DownLeft, Direction::Up,
       Direction::Right},
      {Direction::UpLeft, Direction::DownLeft, Direction::UpRight, Direction::DownRight, Direction::Left,
       Direction::Up},
      // Same (8) wraps like 0.
      {Direction::Same, Direction::Left, Direction::Right, Direction::Down, Direction::UpLeft,
       Direction::UpRight},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneInfo::GetLeftPerpendicularDirection(c.d), c.left);
    EXPECT_EQ(SceneInfo::GetRightPerpendicularDirection(c.d), c.right);
    EXPECT_EQ(SceneInfo::GetOppositeDirection(c.d), c.opposite);
    EXPECT_EQ(SceneInfo::GetPreviousDirection(c.d), c.previous);
    EXPECT_EQ(SceneInfo::GetNextDirection(c.d), c.next);
  }
}

TEST(SceneInfoQuery, PerpendicularLinesStartOneStepAheadAndCentreOnTheFacing) {
  // The middle cell (5, 6) is one step ahead, and the list runs from the left of the facing to its
  // right. An even width has no middle: 4 puts two cells to the left and one to the right.
  EXPECT_EQ(SceneInfo::GetPerpendicularLinePositionList(5, 5, Direction::Up, 3),
            (Positions{{4, 6}, {5, 6}, {6, 6}}));
  EXPECT_EQ(SceneInfo::GetOddPerpendicularLinePositionList(5, 5, Direction::Up, 3),
            SceneInfo::GetPerpendicularLinePositionList(5, 5, Direction::Up, 3));
  // An even width leans to the left of the facing.
  EXPECT_EQ(SceneInfo::GetPerpendicularLinePositionList(5, 5, Direction::Right, 4),
            (Positions{{6, 7}, {6, 6}, {6, 5}, {6, 4}}));
  // On a diagonal the even line has one cell fewer than the width. For width 3 it is (5, 6) and
  // (6, 5), the cells between the start and the odd line (5, 7), (6, 6), (7, 5). Width 1 leaves
  // nothing, which is reported as no value.
  EXPECT_FALSE(SceneInfo::GetEvenPerpendicularLinePositionList(5, 5, Direction::UpRight, 1).has_value());
  EXPECT_EQ(*SceneInfo::GetEvenPerpendicularLinePositionList(5, 5, Direction::UpRight, 3),
            (Positions{{5, 6}, {6, 5}}));
}

TEST(SceneInfoQuery, DirectionBandsCoverTheCellsInFrontInTheirOrder) {
  SceneInfo scene = MakeGrid(20, 20);
  const int32_t x = 10;
  const int32_t y = 10;
  struct Case {
    const char* name;
    Direction d;
    int32_t width, height;
    Positions expected;
  };
  // Width runs across the facing, height away from the actor. A diagonal band needs both lines,
  // since the odd one alone would leave holes: width 3 gives 3 + 2 = 5 cells for one step of
  // height. Left and right are those of the facing, so for Down the left cell is at x + 1.
  const Case cases[] = {
      {"Up 3×2: columns from the left, each bottom to top",
       Direction::Up,
       3,
       2,
       {{x - 1, y + 1}, {x - 1, y + 2}, {x, y + 1}, {x, y + 2}, {x + 1, y + 1}, {x + 1, y + 2}}},
      {"UpRight 3×1: odd line then even line",
       Direction::UpRight,
       3,
       1,
       {{x, y + 2}, {x + 1, y + 1}, {x + 2, y}, {x, y + 1}, {x + 1, y}}},
      {"UpRight width 1: a single diagonal",
       Direction::UpRight,
       1,
       3,
       {{x + 1, y + 1}, {x + 2, y + 2}, {x + 3, y + 3}}},
      {"Down 2×1: width/2 to the left of the facing, width/2-1 to the right",
       Direction::Down,
       2,
       1,
       {{x + 1, y - 1}, {x, y - 1}}},
      {"Left 1×3", Direction::Left, 1, 3, {{x - 1, y}, {x - 2, y}, {x - 3, y}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PositionsOf(scene.GetDirectionCellInfoList(x, y, c.d, c.width, c.height)), c.expected)
        << c.name;
  }
  // Off-grid positions drop out; the actor's own cell is never part of the band.
  EXPECT_EQ(PositionsOf(scene.GetDirectionCellInfoList(0, 0, Direction::Down, 3, 2)), Positions{});
  // The row ahead is (-1, 1), (0, 1), (1, 1), and the first of them is off the grid.
  EXPECT_EQ(PositionsOf(scene.GetDirectionCellInfoList(0, 0, Direction::Up, 3, 1)),
            (Positions{{0, 1}, {1, 1}}));
}

TEST(SceneInfoQuery, AreasContainTheirUpperEdgesInclusively) {
  SceneInfo scene = MakeGrid(10, 10);
  SafeAreaInfo safe;
  safe.x = 2;
  safe.y = 2;
  safe.width = 1;
  safe.height = 1;
  scene.safeAreaInfoList.push_back(safe);
  DoorInfo door;
  door.x = 2;
  door.y = 2;
  door.width = 1;
  door.height = 1;
  struct Case {
    Vector2Int p;
    bool inside;
  };
  // The far edge x + width belongs to the area, so a width of 1 from x = 2 accepts both 2 and 3
  // and refuses 4.
  for (Case c : {Case{{2, 2}, true}, Case{{3, 3}, true}, Case{{4, 3}, false}, Case{{1, 2}, false}}) {
    EXPECT_EQ(scene.IsInSafeArea(c.p.x, c.p.y), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(door.IsInArea(c.p.x, c.p.y), c.inside);
    EXPECT_EQ(safe.IsInArea(c.p.x, c.p.y), c.inside);
  }
}

TEST(SceneInfoQuery, DoorPointsUseTheDoorsOwnSize) {
  DoorInfo door;
  door.x = 7;
  door.y = 3;
  door.width = 3;
  door.height = 2;
  // Half the size is added before the fraction is cut off: 7 + 1.5 = 8.5 gives 8, and 3 + 1 = 4.
  // With no exportInfo the export point falls back to this centre.
  EXPECT_EQ(door.GetCenterPoint(), (Vector2Int{8, 4}));
  EXPECT_EQ(door.GetExportPoint(), door.GetCenterPoint());
  // The export position is moved by half the door's size, 3 × 2, not by half of its own 1 × 1: 10
  // + 1.5 gives 11 and 4 + 1 gives 5.
  door.exportInfo = ExportInfo{10, 4, 1, 1};
  EXPECT_EQ(door.GetExportPoint(), (Vector2Int{11, 5}));
  // Truncation toward zero left of the origin.
  DoorInfo negative;
  negative.x = -2;
  negative.width = 1;
  // -2 + 0.5 = -1.5 is cut to -1; rounding down would give -2.
  EXPECT_EQ(negative.GetCenterPoint().x, -1);
}

TEST(SceneInfoQuery, DoorLookupTakesTheFirstDoorWithTheId) {
  SceneInfo scene = MakeGrid(2, 2);
  DoorInfo first;
  first.id = 4;
  first.targetSceneId = 1;
  DoorInfo second = first;
  second.targetSceneId = 2;
  scene.drooInfoList = {first, second};
  // Ids need not be unique: list order decides, and the second door with id 4 cannot be reached
  // this way.
  ASSERT_NE(scene.GetDoorInfo(4), nullptr);
  EXPECT_EQ(scene.GetDoorInfo(4)->targetSceneId, 1);
  EXPECT_EQ(scene.GetDoorInfo(5), nullptr);
}

TEST(SceneInfoQuery, RandomPointsExcludeTheUpperBoundsAndAZeroSizeGivesTheCorner) {
  BornAreaInfo born{};
  born.x = 3;
  born.y = 4;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(born.GetRandomPoint(), (Vector2Int{3, 4}));
  }
  MonsterPointInfo point;
  point.x = 1;
  point.y = 2;
  point.width = 2;
  point.height = 3;
  bool seen[2][3] = {};
  for (int i = 0; i < 400; ++i) {
    Vector2Int p = point.GetRandomPosition();
    // Must stop the test on a bad point, because the next line uses it as an index into the 2 × 3
    // array.
    ASSERT_TRUE(p.x >= 1 && p.x < 3 && p.y >= 2 && p.y < 5) << p.x << "," << p.y;
    seen[p.x - 1][p.y - 2] = true;
  }
  // Six cells share 400 draws, about 67 each if they are evenly spread, so a cell that was never
  // hit points to a wrong range rather than bad luck.
  for (auto& column : seen) {
    for (bool cell : column) {
      EXPECT_TRUE(cell);
    }
  }
}
