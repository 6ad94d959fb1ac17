/*
 * Checks the order in which DrawList sorts items and how it then cuts them into batches by
 * texture. Items are added, Sort is called, and only then are Items and Batches read; the sequence
 * number of an item tells where it stood in the submission.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::DrawItem;
using Engine::DrawList;
using Engine::Texture;

namespace {

std::shared_ptr<Texture> MakeTexture(const std::string& name) {
  static auto owner = std::make_shared<Texture::Owner>();
  return std::make_shared<Texture>(8, 8, name, nullptr, owner);
}

DrawItem Item(int layer, int order, float depth, float screenY, const std::shared_ptr<Texture>& texture) {
  DrawItem item;
  item.layer = layer;
  item.order = order;
  item.depth = depth;
  item.screenY = screenY;
  item.texture = texture;
  return item;
}

} // namespace

TEST(DrawList, SortKeysDecideWhichOfTwoItemsDrawsFirst) {
  auto t1 = MakeTexture("one");
  auto t2 = MakeTexture("two");
  struct Case {
    const char* what;
    DrawItem first;  // added first
    DrawItem second; // added second
    bool firstDrawsFirst;
  };
  // Rows one and three set a later key against the deciding one: layer 1 with order 9 still draws
  // before layer 2 with order 0, and depth 2 at screen y 900 before depth -1 at 0.
  const std::vector<Case> cases = {
      {"lower layer first", Item(2, 0, 0, 0, t1), Item(1, 9, 0, 0, t1), false},
      {"lower order first", Item(1, 3, 0, 0, t1), Item(1, 4, -5, 500, t1), true},
      {"further back first", Item(1, 0, -1, 0, t1), Item(1, 0, 2, 900, t1), false},
      {"higher on screen first", Item(0, 0, 0, 300, t1), Item(0, 0, 0, 100, t1), false},
      {"lower on screen later", Item(0, 0, 0, 100, t1), Item(0, 0, 0, 300, t1), true},
      {"equal keys keep the order added", Item(0, 0, 0, 5, t1), Item(0, 0, 0, 5, t1), true},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.Add(c.first);
    list.Add(c.second);
    list.Sort();
    // Sequence 0 marks the item added first, so this asks whether it also ended up at the head of
    // the sorted list.
    EXPECT_EQ(list.Items()[0].sequence == 0, c.firstDrawsFirst) << c.what;
  }
}

TEST(DrawList, EqualKeysAreGroupedByTextureIntoFewBatches) {
  auto a = MakeTexture("a");
  auto b = MakeTexture("b");
  auto c = MakeTexture("c");
  DrawList list;
  // Interleaved textures with equal keys: three runs after sorting, not nine.
  for (int i = 0; i < 3; ++i) {
    list.Add(Item(0, 0, 0, 10, c));
    list.Add(Item(0, 0, 0, 10, a));
    list.Add(Item(0, 0, 0, 10, b));
  }
  // A different order splits the runs: it must stay after the others.
  list.Add(Item(0, 1, 0, 10, a));
  list.Sort();
  const auto batches = list.Batches();
  ASSERT_EQ(batches.size(), 4U);
  EXPECT_EQ(batches[0].count, 3U);
  EXPECT_EQ(batches[1].count, 3U);
  EXPECT_EQ(batches[2].count, 3U);
  EXPECT_EQ(batches[3].count, 1U);
  EXPECT_EQ(list.Items().back().order, 1);
  // Within one texture's run the submission order holds.
  for (const auto& batch : batches) {
    // Starting at first + 1 compares neighbours; the run of texture c, for example, holds
    // sequences 0, 3 and 6, and a run of one compares nothing.
    for (size_t i = batch.first + 1; i < batch.first + batch.count; ++i) {
      EXPECT_LT(list.Items()[i - 1].sequence, list.Items()[i].sequence);
    }
  }
}
