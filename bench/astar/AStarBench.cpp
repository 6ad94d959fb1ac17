// The path finder against the plain list search on 128 × 128 grids with 25 % obstacles, in the
// same run: found paths, and unreachable targets (the whole reachable region searched); and the
// path finder alone on 512 × 512. The goals compare the two searchers taking turns within each
// iteration (the Paired benchmarks); the separate ones show each alone.

#include "bench/common/Goals.h"
#include "game/Hotfix/GamePlay/PathFinding/AStar.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"
#include "tests/game/Hotfix/GamePlay/PathFinding/LiteralAStar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <vector>

namespace {

// A scene grid with its walkability, searched through the game's own test (a cell that exists,
// is walkable and holds no actor): the plain search asks it through the predicate, the path
// finder has it compiled in, as the scene's path search gives it.
struct Grid {
  int32_t size = 0;
  std::vector<uint8_t> free;
  SceneInfo scene;
  std::vector<std::pair<Vector2Int, Vector2Int>> foundPairs;
  std::pair<Vector2Int, Vector2Int> unreachablePair;

  bool IsFree(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < size && y < size && free[static_cast<size_t>(x + y * size)] != 0;
  }
  auto CanEnter() const {
    return [this](int32_t x, int32_t y) { return scene.IsCellWalkable(x, y); };
  }
  std::function<bool(int32_t, int32_t)> Predicate() const { return CanEnter(); }
};

// The largest region of free cells, by the path finder's eight steps.
std::vector<Vector2Int> LargestRegion(const Grid& grid) {
  std::vector<int32_t> region(grid.free.size(), -1);
  std::vector<Vector2Int> best;
  for (int32_t start = 0; start < static_cast<int32_t>(grid.free.size()); ++start) {
    if (grid.free[static_cast<size_t>(start)] == 0 || region[static_cast<size_t>(start)] >= 0) {
      continue;
    }
    std::vector<Vector2Int> cells;
    std::deque<Vector2Int> frontier{{start % grid.size, start / grid.size}};
    region[static_cast<size_t>(start)] = start;
    while (!frontier.empty()) {
      Vector2Int p = frontier.front();
      frontier.pop_front();
      cells.push_back(p);
      for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
          int32_t x = p.x + dx;
          int32_t y = p.y + dy;
          if (grid.IsFree(x, y) && region[static_cast<size_t>(x + y * grid.size)] < 0) {
            region[static_cast<size_t>(x + y * grid.size)] = start;
            frontier.push_back({x, y});
          }
        }
      }
    }
    if (cells.size() > best.size()) {
      best = std::move(cells);
    }
  }
  return best;
}

Grid MakeGrid(int32_t size, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Grid grid;
  grid.size = size;
  grid.free.resize(static_cast<size_t>(size * size));
  for (uint8_t& cell : grid.free) {
    cell = unit(random) < 0.25 ? 0 : 1;
  }
  // An enclosed target: a free cell in a ring of obstacles near the far corner.
  Vector2Int target{size - 4, size - 4};
  for (int32_t dx = -1; dx <= 1; ++dx) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
      grid.free[static_cast<size_t>((target.x + dx) + (target.y + dy) * size)] = (dx == 0 && dy == 0) ? 1 : 0;
    }
  }
  grid.scene.width = size;
  grid.scene.height = size;
  grid.scene.cellInfoList.resize(grid.free.size());
  for (int32_t i = 0; i < size * size; ++i) {
    CellInfo& cell = grid.scene.cellInfoList[static_cast<size_t>(i)];
    cell.x = i % size;
    cell.y = i / size;
    cell.walkable = grid.free[static_cast<size_t>(i)] != 0;
  }
  std::vector<Vector2Int> region = LargestRegion(grid);
  std::uniform_int_distribution<size_t> pick(0, region.size() - 1);
  // Walks across a good part of the map (ends at least a quarter of its width apart): the searches
  // whose cost a player would notice.
  while (grid.foundPairs.size() < 16) {
    Vector2Int start = region[pick(random)];
    Vector2Int end = region[pick(random)];
    if (std::max(std::abs(start.x - end.x), std::abs(start.y - end.y)) >= size / 4) {
      grid.foundPairs.push_back({start, end});
    }
  }
  grid.unreachablePair = {region[pick(random)], target};
  return grid;
}

const Grid& Grid128() {
  static const Grid grid = MakeGrid(128, 20261223U);
  return grid;
}

const Grid& Grid512() {
  static const Grid grid = MakeGrid(512, 7U);
  return grid;
}

template <class Searcher>
size_t RunPairs(Searcher& searcher, const std::vector<std::pair<Vector2Int, Vector2Int>>& pairs) {
  size_t steps = 0;
  for (const auto& [start, end] : pairs) {
    auto path = searcher.GetPath(start.x, start.y, end.x, end.y, true);
    steps += path ? path->size() : 0;
  }
  return steps;
}

// One pass of the path finder over the pairs, as the scene's path search runs it.
size_t FastPass(AStar& astar, const Grid& grid, const std::vector<std::pair<Vector2Int, Vector2Int>>& pairs,
                std::vector<Vector2Int>& path) {
  size_t steps = 0;
  for (const auto& [start, end] : pairs) {
    steps += astar.GetPath(start.x, start.y, end.x, end.y, true, path, grid.CanEnter()) ? path.size() : 0;
  }
  return steps;
}

void Fast(benchmark::State& state, const Grid& grid, bool unreachable) {
  AStar astar;
  std::vector<std::pair<Vector2Int, Vector2Int>> pairs =
      unreachable ? std::vector{grid.unreachablePair} : grid.foundPairs;
  std::vector<Vector2Int> path;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FastPass(astar, grid, pairs, path));
  }
}

void Literal(benchmark::State& state, const Grid& grid, bool unreachable) {
  LiteralAStar literal;
  literal.SetPredicateFunc(grid.Predicate());
  std::vector<std::pair<Vector2Int, Vector2Int>> pairs =
      unreachable ? std::vector{grid.unreachablePair} : grid.foundPairs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunPairs(literal, pairs));
  }
}

// The plain search and the path finder take turns within every iteration, each timed on its own,
// so that a machine whose speed drifts during the run (a shared host's does, by a third and more
// within seconds) slows both alike. The path finder's timed turn is its second pass over the
// pairs: the first warms its arrays again after the plain search, as the separate benchmark's
// earlier iterations warm them.
void Paired(benchmark::State& state, const Grid& grid, bool unreachable) {
  using Clock = std::chrono::steady_clock;
  AStar astar;
  LiteralAStar literal;
  literal.SetPredicateFunc(grid.Predicate());
  std::vector<std::pair<Vector2Int, Vector2Int>> pairs =
      unreachable ? std::vector{grid.unreachablePair} : grid.foundPairs;
  std::vector<Vector2Int> path;
  std::chrono::nanoseconds literalTime{0};
  std::chrono::nanoseconds fastTime{0};
  for (auto _ : state) {
    Clock::time_point literalStart = Clock::now();
    benchmark::DoNotOptimize(RunPairs(literal, pairs));
    Clock::time_point literalEnd = Clock::now();
    benchmark::DoNotOptimize(FastPass(astar, grid, pairs, path));
    Clock::time_point fastStart = Clock::now();
    benchmark::DoNotOptimize(FastPass(astar, grid, pairs, path));
    Clock::time_point fastEnd = Clock::now();
    literalTime += literalEnd - literalStart;
    fastTime += fastEnd - fastStart;
  }
  auto perIteration = [&](std::chrono::nanoseconds total) {
    return static_cast<double>(total.count()) / static_cast<double>(state.iterations());
  };
  state.counters["literal_ns"] = perIteration(literalTime);
  state.counters["fast_ns"] = perIteration(fastTime);
}

void BM_Found128Literal(benchmark::State& state) {
  Literal(state, Grid128(), false);
}
void BM_Found128Fast(benchmark::State& state) {
  Fast(state, Grid128(), false);
}
void BM_Unreachable128Literal(benchmark::State& state) {
  Literal(state, Grid128(), true);
}
void BM_Unreachable128Fast(benchmark::State& state) {
  Fast(state, Grid128(), true);
}
void BM_Found128Paired(benchmark::State& state) {
  Paired(state, Grid128(), false);
}
void BM_Unreachable128Paired(benchmark::State& state) {
  Paired(state, Grid128(), true);
}
void BM_Found512Fast(benchmark::State& state) {
  Fast(state, Grid512(), false);
}
void BM_Unreachable512Fast(benchmark::State& state) {
  Fast(state, Grid512(), true);
}

BENCHMARK(BM_Found128Literal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Found128Fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Unreachable128Literal)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Unreachable128Fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Found128Paired)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unreachable128Paired)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Found512Fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Unreachable512Fast)->Unit(benchmark::kMillisecond);

// Both searchers must agree on the measured cases, or the comparison means nothing.
bool SameResults(const Grid& grid) {
  AStar astar;
  LiteralAStar literal(grid.size, grid.size);
  literal.SetPredicateFunc(grid.Predicate());
  std::vector<std::pair<Vector2Int, Vector2Int>> pairs = grid.foundPairs;
  pairs.push_back(grid.unreachablePair);
  std::vector<Vector2Int> path;
  for (const auto& [start, end] : pairs) {
    std::optional<std::vector<Vector2Int>> expected = literal.GetPath(start.x, start.y, end.x, end.y, true);
    bool found = astar.GetPath(start.x, start.y, end.x, end.y, true, path, grid.CanEnter());
    if (found != expected.has_value() || (found && path != *expected)) {
      return false;
    }
  }
  return !astar.GetPath(grid.unreachablePair.first.x, grid.unreachablePair.first.y,
                        grid.unreachablePair.second.x, grid.unreachablePair.second.y, true, path,
                        grid.CanEnter());
}

} // namespace

int main(int argc, char** argv) {
  if (!SameResults(Grid128())) {
    std::fprintf(stderr, "the path finder and the plain list search disagree on the benchmark grid\n");
    return 1;
  }
  Bench::AddSpeedupGoal("astar-found-vs-literal", "BM_Found128Paired:literal_ns", "BM_Found128Paired:fast_ns",
                        20.0);
  Bench::AddSpeedupGoal("astar-unreachable-vs-literal", "BM_Unreachable128Paired/iterations:3:literal_ns",
                        "BM_Unreachable128Paired/iterations:3:fast_ns", 100.0);
  return Bench::RunWithGoals(argc, argv);
}
