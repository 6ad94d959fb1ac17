/*
 * Checks how three weighted groups turn text entries split by '|' into consecutive ranges, and how
 * a draw finds the entry whose range holds it. The item group starts again on each Initialize,
 * while the type item group replaces its list but carries its total on.
 */
#include "engine/core/Random.h"
#include "game/Package/DataTable/WeightItemDataGroup.h"
#include "game/Package/DataTable/WeightPropertyGroup.h"
#include "game/Package/DataTable/WeightTypeItemDataGroup.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(WeightGroupTest, WeightsOneZeroThreeChooseFirstThenThird) {
  WeightItemDataGroup group;
  group.Initialize("1,100,1|0,101,1|3,102,1");
  EXPECT_EQ(group.totalWeight, 4);
  // Weights 1, 0 and 3 give the ranges [0,1), an empty one and [1,4). Draw 0 is therefore 100,
  // draws 1 to 3 are 102, and draw 4, equal to the total, matches nothing.
  const int32_t expectedId[] = {100, 102, 102, 102};
  for (int32_t draw = 0; draw < 4; ++draw) {
    ASSERT_NE(group.GetWeightItemData(draw), nullptr) << draw;
    EXPECT_EQ(group.GetWeightItemData(draw)->id, expectedId[draw]) << draw;
  }
  EXPECT_EQ(group.GetWeightItemData(4), nullptr);

  Engine::Random::Seed(7);
  std::map<int32_t, int> chosen;
  for (int i = 0; i < 400; ++i) {
    chosen[group.GetRandomWeightItemData()->id]++;
  }
  EXPECT_EQ(chosen.count(101), 0u); // weight 0 is never chosen
  EXPECT_GT(chosen[102], chosen[100]);
}

TEST(WeightGroupTest, ItemGroupStartsAfresh) {
  WeightItemDataGroup group;
  group.Initialize("2,1,1");
  group.Initialize("5,1,1");
  EXPECT_EQ(group.totalWeight, 5);
  group.Initialize("");
  EXPECT_EQ(group.totalWeight, 0);
  EXPECT_TRUE(group.weightItemDataList.empty());
  EXPECT_EQ(group.GetRandomWeightItemData(), nullptr);
}

TEST(WeightGroupTest, TypeItemGroupLaysRangesAfterTheCurrentTotal) {
  WeightTypeItemDataGroup group;
  group.Initialize("1,3,100,1|3,3,101,1");
  EXPECT_EQ(group.totalWeight, 4);
  group.Initialize("2,3,102,1"); // the total is not reset
  EXPECT_EQ(group.totalWeight, 6);
  ASSERT_EQ(group.weightTypeItemDataList.size(), 1u);
  // The first call left the total at 4, so weight 2 now covers [4,6). The old list is gone, so
  // draws 0 to 3 find nothing.
  EXPECT_EQ(group.weightTypeItemDataList[0].startWeight, 4);
  EXPECT_EQ(group.weightTypeItemDataList[0].endWeight, 6);
  EXPECT_EQ(group.GetWeightTypeItemData(0), nullptr);
  EXPECT_EQ(group.GetWeightTypeItemData(5)->id, 102);
}

TEST(WeightGroupTest, PropertyGroupSkipsEmptyGroupsAndKeepsTheirPositions) {
  WeightPropertyGroup group;
  group.Initialize("2,51,0.25||3,50,12");
  ASSERT_EQ(group.weightPropertyList.size(), 2u);
  EXPECT_EQ(group.totalWeight, 5);
  const WeightProperty* second = group.GetProperty(1);
  ASSERT_NE(second, nullptr);
  // GetProperty takes the position in the list, while index is the position in the text with the
  // empty group counted.
  EXPECT_EQ(second->index, 2);
  EXPECT_EQ(second->property.Key(), 50);
  EXPECT_FLOAT_EQ(second->property.Value(), 12.0f);
  EXPECT_EQ(second->startWeight, 2);
  EXPECT_EQ(second->endWeight, 5);
  EXPECT_TRUE(second->IsInRange(4));
  EXPECT_FALSE(second->IsInRange(5));
  EXPECT_EQ(group.GetProperty(2), nullptr);
  EXPECT_EQ(group.GetProperty(-1), nullptr);
}

} // namespace
