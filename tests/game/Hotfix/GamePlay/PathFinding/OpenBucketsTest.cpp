#include "game/Hotfix/GamePlay/PathFinding/OpenBuckets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> PopAll(OpenBuckets& open) {
  std::vector<uint32_t> nodes;
  while (!open.Empty()) {
    nodes.push_back(open.Pop());
  }
  return nodes;
}

} // namespace

// Smallest total first, then smallest estimate, then the highest node number; a node moved to a
// lower total keeps its number, so among equals it still comes after newer nodes.
TEST(OpenBuckets, TakesNodesInTheSearchOrder) {
  OpenBuckets open;
  open.Reserve(16, 64);
  open.Clear();
  open.Insert(0, 30, 20);
  open.Insert(1, 20, 10);
  open.Insert(2, 20, 0);
  open.Insert(3, 20, 10);
  open.Insert(4, 40, 10);
  open.Insert(5, 20, 0);
  open.Move(4, 40, 20, 10); // joins total 20 with estimate 10, older than node 3
  open.Move(0, 30, 10, 20);
  EXPECT_EQ(PopAll(open), (std::vector<uint32_t>{0, 5, 2, 4, 3, 1}));
}

// A cleared list forgets everything, also buckets filled far apart and grown while in use.
TEST(OpenBuckets, ClearsAndGrowsWhileInUse) {
  OpenBuckets open;
  open.Reserve(4, 64);
  open.Clear();
  open.Insert(0, 3, 0);
  open.Insert(1, 63, 0);
  open.Reserve(8, 1000);
  open.Insert(2, 999, 1);
  open.Insert(3, 500, 1);
  EXPECT_EQ(open.Pop(), 0U);
  open.Clear();
  EXPECT_TRUE(open.Empty());
  open.Insert(7, 700, 5);
  open.Insert(6, 64, 5);
  EXPECT_EQ(PopAll(open), (std::vector<uint32_t>{6, 7}));
}
