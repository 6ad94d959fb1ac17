#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include "tests/game/Hotfix/GamePlay/PathFinding/LiteralAStar.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Path = std::vector<Vector2Int>;

// A grid of free ('.') and refused ('#') cells, top row first; everything off the grid is refused.
struct Grid {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> free; // index x + y × width

  static Grid Open(int32_t width, int32_t height) {
    return Grid{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height), 1)};
  }
  static Grid Draw(const std::vector<std::string>& rows) {
    Grid grid = Open(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < grid.height; ++y) {
      for (int32_t x = 0; x < grid.width; ++x) {
        grid.free[static_cast<size_t>(x + y * grid.width)] =
            rows[static_cast<size_t>(grid.height - 1 - y)][static_cast<size_t>(x)] == '.' ? 1 : 0;
      }
    }
    return grid;
  }
  bool IsFree(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < width && y < height && free[static_cast<size_t>(x + y * width)] != 0;
  }
  AStar::PredicateFunc Predicate() const {
    return [this](int32_t x, int32_t y) { return IsFree(x, y); };
  }
};

std::string Describe(const std::optional<Path>& path) {
  if (!path) {
    return "null";
  }
  std::string text;
  for (Vector2Int p : *path) {
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
  return text;
}

} // namespace

TEST(AStar, FindsTheExamplePathsOnAnOpenGrid) {
  Grid grid = Grid::Open(10, 10);
  AStar astar;
  astar.SetPredicateFunc(grid.Predicate());
  struct Case {
    Vector2Int end;
    Path expected;
  };
  const Case cases[] = {
      {{3, 0}, {{1, 0}, {2, 0}, {3, 0}}},
      {{3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
      {{5, 2}, {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(astar.GetPath(0, 0, c.end.x, c.end.y, true)), Describe(c.expected));
  }
}

TEST(AStar, CostsAreStepsAndTheEstimateIsManhattanWithTheDistanceTwoRule) {
  AStar astar;
  struct Case {
    Vector2Int a, b;
    int32_t withCorners, withoutCorners;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, 10, 10}, {{0, 0}, {1, 1}, 14, 10}, {{0, 0}, {2, 0}, 10, 10}, {{4, 4}, {3, 3}, 14, 10},
      {{0, 0}, {2, 1}, 30, 30}, {{0, 0}, {3, 3}, 60, 60}, {{0, 0}, {0, 0}, 0, 0},   {{1, 5}, {1, 1}, 40, 40},
  };
  for (const Case& c : cases) {
    astar.GetPath(0, 0, 0, 0, true);
    EXPECT_EQ(astar.CalculateCost(c.a, c.b), c.withCorners);
    astar.GetPath(0, 0, 0, 0, false);
    EXPECT_EQ(astar.CalculateCost(c.a, c.b), c.withoutCorners);
  }
}

TEST(AStar, OccupiedTargetsAndTheStartItselfGiveNoPath) {
  Grid grid = Grid::Open(6, 6);
  grid.free[static_cast<size_t>(4 + 4 * 6)] = 0; // an actor stands on (4, 4)
  AStar astar;
  astar.SetPredicateFunc(grid.Predicate());
  EXPECT_FALSE(astar.GetPath(0, 0, 4, 4, true).has_value());
  EXPECT_FALSE(astar.GetPath(2, 2, 2, 2, true).has_value());
  EXPECT_TRUE(astar.GetPath(0, 0, 4, 3, true).has_value());
}

TEST(AStar, AnEnclosedTargetIsRefusedAfterTheWholeReachableRegionWasSearched) {
  Grid grid = Grid::Draw({
      ".......",
      ".###...",
      ".#.#...",
      ".###...",
      ".......",
  });
  AStar astar;
  astar.SetPredicateFunc(grid.Predicate());
  EXPECT_FALSE(astar.GetPath(0, 0, 2, 2, true).has_value());
  int reachable = 0;
  for (int32_t y = 0; y < grid.height; ++y) {
    for (int32_t x = 0; x < grid.width; ++x) {
      bool outside = grid.IsFree(x, y) && !(x == 2 && y == 2);
      reachable += outside ? 1 : 0;
      EXPECT_EQ(astar.IsInCloseList(x, y), outside) << x << "," << y;
    }
  }
  EXPECT_EQ(astar.GetCloseCount(), reachable);
}

TEST(AStar, TheStartIsNeverAskedAndDiagonalsSlipBetweenBlockedCells) {
  Grid grid = Grid::Draw({
      "#.",
      "##",
  });
  // Only (1, 1) is free: the start (0, 0) is itself refused, and the diagonal step passes
  // between the blocked (1, 0) and (0, 1).
  std::vector<Vector2Int> asked;
  AStar astar;
  astar.SetPredicateFunc([&](int32_t x, int32_t y) {
    asked.push_back({x, y});
    return grid.IsFree(x, y);
  });
  EXPECT_EQ(Describe(astar.GetPath(0, 0, 1, 1, true)), "(1,1)");
  for (Vector2Int p : asked) {
    EXPECT_FALSE(p.x == 0 && p.y == 0);
  }
}

TEST(AStar, WithoutAPredicateEveryPositionCountsAsEnterable) {
  AStar astar;
  LiteralAStar literal;
  struct Case {
    Vector2Int start, end;
  };
  const Case cases[] = {{{0, 0}, {-3, -1}}, {{-5, 7}, {4, -2}}, {{100, 100}, {90, 130}}, {{0, 0}, {2, 0}}};
  for (const Case& c : cases) {
    for (bool corner : {true, false}) {
      auto fast = astar.GetPath(c.start.x, c.start.y, c.end.x, c.end.y, corner);
      ASSERT_TRUE(fast.has_value());
      EXPECT_EQ(fast->back(), c.end);
      EXPECT_EQ(Describe(fast), Describe(literal.GetPath(c.start.x, c.start.y, c.end.x, c.end.y, corner)));
    }
  }
  // The start itself needs no search at all, even on an endless plane.
  EXPECT_FALSE(astar.GetPath(3, 3, 3, 3, true).has_value());
}

// Far enough that the estimate alone passes what the buckets hold: the search starts again on the
// heap and still walks the straight line.
TEST(AStar, AFarTargetOnAnEndlessPlaneIsReachedInAStraightLine) {
  AStar astar;
  constexpr int32_t kDistance = 105000; // estimate 1 050 000, past 2^20
  auto path = astar.GetPath(0, 7, kDistance, 7, true);
  ASSERT_TRUE(path.has_value());
  ASSERT_EQ(path->size(), static_cast<size_t>(kDistance));
  for (size_t i = 0; i < path->size(); ++i) {
    ASSERT_EQ((*path)[i], (Vector2Int{static_cast<int32_t>(i) + 1, 7})) << i;
  }
  EXPECT_EQ(astar.GetCloseCount(), kDistance);
}

TEST(AStar, OpenAndClosedNodesReportTheirCostsAndPredecessors) {
  Grid grid = Grid::Open(10, 10);
  AStar astar;
  astar.SetPredicateFunc(grid.Predicate());
  ASSERT_TRUE(astar.GetPath(0, 0, 3, 0, true).has_value());
  auto start = astar.GetCloseNode(0, 0);
  ASSERT_TRUE(start.has_value());
  EXPECT_FALSE(start->hasPrevious);
  EXPECT_EQ(start->TotalCost(), 0);
  auto target = astar.GetOpenNode(3, 0);
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->beginCost, 30);
  EXPECT_EQ(target->endCost, 0);
  EXPECT_EQ(target->previousPosition, (Vector2Int{2, 0}));
  EXPECT_TRUE(astar.IsInOpenList(3, 0));
  EXPECT_FALSE(astar.IsInCloseList(3, 0));
  EXPECT_FALSE(astar.GetOpenNode(9, 9).has_value());
}

namespace {

// The fast searcher against the plain one on random grids: obstacle densities 0 to 40 %, sizes up
// to 64 × 64, with and without occupied cells (refused by the predicate; the start may be one, the
// target too), end points also just off the grid, both diagonal prices. One searcher serves every
// case, so its reused arrays and growing window are part of what is checked. Every third case
// gives the cell test to the search itself (compiled in, as the scene's path search does) instead
// of through the predicate.
void ExpectSameAsThePlainListSearch(AStar& astar, int kCases, uint32_t seed) {
  std::mt19937 random(seed);
  int found = 0;
  int refused = 0;
  for (int n = 0; n < kCases; ++n) {
    std::uniform_int_distribution<int32_t> sizeDraw(1, 64);
    Grid grid = Grid::Open(sizeDraw(random), sizeDraw(random));
    double density = std::uniform_real_distribution<double>(0.0, 0.4)(random);
    bool occupied = (n % 2) == 1;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (uint8_t& cell : grid.free) {
      cell = unit(random) < density ? 0 : 1;
      if (occupied && cell != 0 && unit(random) < 0.05) {
        cell = 0;
      }
    }
    auto point = [&]() {
      bool offGrid = unit(random) < 0.02;
      std::uniform_int_distribution<int32_t> xd(offGrid ? -1 : 0, offGrid ? grid.width : grid.width - 1);
      std::uniform_int_distribution<int32_t> yd(offGrid ? -1 : 0, offGrid ? grid.height : grid.height - 1);
      return Vector2Int{xd(random), yd(random)};
    };
    Vector2Int start = point();
    Vector2Int end = unit(random) < 0.01 ? start : point();
    if (!occupied && grid.IsFree(start.x, start.y) == false && start.x >= 0 && start.y >= 0 &&
        start.x < grid.width && start.y < grid.height) {
      // Without occupied cells the walker stands on a walkable cell.
      grid.free[static_cast<size_t>(start.x + start.y * grid.width)] = 1;
    }
    bool corner = unit(random) < 0.8;

    LiteralAStar literal(grid.width, grid.height);
    literal.SetPredicateFunc(grid.Predicate());
    astar.SetPredicateFunc(grid.Predicate());
    auto expected = literal.GetPath(start.x, start.y, end.x, end.y, corner);
    std::optional<Path> actual;
    if (n % 3 == 2) {
      Path path;
      if (astar.GetPath(start.x, start.y, end.x, end.y, corner, path,
                        [&grid](int32_t x, int32_t y) { return grid.IsFree(x, y); })) {
        actual = path;
      }
    } else {
      actual = astar.GetPath(start.x, start.y, end.x, end.y, corner);
    }
    ASSERT_EQ(Describe(actual), Describe(expected))
        << "case " << n << ": " << grid.width << "×" << grid.height << " from (" << start.x << "," << start.y
        << ") to (" << end.x << "," << end.y << ") corner " << corner;
    if (!(start == end)) {
      ASSERT_EQ(static_cast<size_t>(astar.GetCloseCount()), literal.CloseCount()) << "case " << n;
    }
    (expected ? found : refused)++;
  }
  // Both outcomes are well represented.
  EXPECT_GT(found, kCases / 4);
  EXPECT_GT(refused, kCases / 20);
}

} // namespace

TEST(AStar, MatchesThePlainListSearchOnRandomGrids) {
  AStar astar;
  ExpectSameAsThePlainListSearch(astar, 10000, 1234567U);
}

// Searches whose costs outgrow the buckets start again on the heap. A low limit makes that
// happen at once (1) or in the middle of most searches (200), after the window has grown and nodes
// are listed; the answers and the expanded counts must not change.
TEST(AStar, SearchesThatOutgrowTheBucketsGiveTheSameAnswers) {
  for (uint32_t limit : {1U, 200U}) {
    SCOPED_TRACE(limit);
    AStar astar(limit);
    ExpectSameAsThePlainListSearch(astar, 2000, 7654321U + limit);
  }
}
