#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> gAllocations{0};

} // namespace

// Every allocation of this test binary is counted. The replacements pair malloc with free, which
// the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

TEST(AStarAllocation, RepeatedSearchesOnTheSameGridAllocateNothing) {
  constexpr int32_t kSize = 48;
  auto walkable = [](int32_t x, int32_t y) {
    // A wall with one gap, so both found and refused searches cover much of the grid.
    return x >= 0 && y >= 0 && x < kSize && y < kSize && !(x == 24 && y != 40);
  };
  AStar astar;
  astar.SetPredicateFunc(walkable);
  std::vector<Vector2Int> path;
  auto searchAll = [&]() {
    int found = 0;
    found += astar.GetPath(1, 1, 46, 3, true, path) ? 1 : 0;
    found += astar.GetPath(46, 46, 2, 20, false, path) ? 1 : 0;
    found += astar.GetPath(1, 1, 24, 10, true, path) ? 1 : 0; // into the wall: refused
    return found;
  };
  ASSERT_EQ(searchAll(), 2); // warm-up: the window and buffers grow here
  long before = gAllocations.load();
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(searchAll(), 2);
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
}
