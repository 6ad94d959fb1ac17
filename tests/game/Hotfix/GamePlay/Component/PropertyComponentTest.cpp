/*
 * Checks how a PropertyComponent adds up, caps and clears the numbers of a fighter. An id joins a
 * property type with a kind of value in its last digit: 50 is a flat amount of Attack, 51 a
 * percentage of it, and 22 a fraction of the maximum of Life. Types such as Attack are computed
 * from the items added to them, while Life and Magic hold a base amount that can be set directly
 * and is capped by another property. The property table must be loaded first, as SetUp does.
 */
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Component/PropertyItem.h"
#include "tests/game/Hotfix/GamePlay/Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
using P = PropertyItemTable;

class PropertyComponentTest : public ::testing::Test {
protected:
  void SetUp() override { LoadFighterTables(); }
  PropertyComponent properties;
};

// Flat amounts are summed first, then multiplied by one plus the sum of the percentages: (100 +
// 50) × (1 + 0.1 + 0.2) = 195. Without the 50 it is 100 × 1.3 = 130.
TEST_F(PropertyComponentTest, ComputedValueIsFlatSumTimesOnePlusPercentSum) {
  properties.AddPropertyValueById(50, 100.0F);
  auto fifty = properties.AddPropertyValueById(50, 50.0F);
  properties.AddPropertyValueById(51, 0.1F);
  properties.AddPropertyValueById(51, 0.2F);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Attack), 195.0F);
  properties.RemovePropertyValueItem(fifty);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Attack), 130.0F);
  // The returned item can still be read after its removal, but its link to the property is
  // cleared.
  EXPECT_EQ(fifty->propertyItem, nullptr);

  PropertyComponent percentOnly;
  percentOnly.AddPropertyValueById(61, 0.5F);
  // A percentage needs a flat amount to work on: 0 × 1.5 stays 0.
  EXPECT_FLOAT_EQ(percentOnly.GetPropertyValue(P::Power), 0.0F);
  // A value kind above 2 adds nothing.
  percentOnly.AddPropertyValueById(63, 9.0F);
  EXPECT_FLOAT_EQ(percentOnly.GetPropertyValue(P::Power), 0.0F);
}

TEST_F(PropertyComponentTest, LoweringTheMaximumRecapsLifeAtOnceAndTellsListeners) {
  properties.AddPropertyValueById(10, 100.0F);
  properties.SetBasePropertyValueByType(P::Life, 80.0F);
  std::vector<float> seen;
  properties.GetPropertyItemByType(P::Life)->OnChanged.Add(
      EventHandler<float>::Owned(this, [&seen](float value) { seen.push_back(value); }));
  // The maximum drops from 100 to 60 while Life stands at 80. Life has to follow at once, without
  // being read or set, and its listeners must hear 60 as the last value.
  properties.AddPropertyValueById(10, -40.0F);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Life), 60.0F);
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 60.0F);
  // The cap is listed before the capped item.
  EXPECT_EQ(properties.GetItems().front()->type, P::MaxLife);
}

TEST_F(PropertyComponentTest, BaseAmountsAreCappedAndConvertedFromTheirParameter) {
  properties.AddPropertyValueById(10, 300.0F);
  properties.SetBasePropertyValueByType(P::Life, 500.0F);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Life), 300.0F);

  PropertyComponent hero;
  hero.AddPropertyValueById(10, 200.0F);
  hero.SetBasePropertyValueByType(P::Life, 150.0F);
  // Half of the maximum of 200 is 100. That converted amount is what the call returns, although
  // only 50 of it fits between 150 and the cap.
  EXPECT_FLOAT_EQ(hero.AddBasePropertyValueByType(P::Life, PropertyValueType::MaxValuePercent, 0.5F), 100.0F);
  EXPECT_FLOAT_EQ(hero.GetPropertyValue(P::Life), 200.0F);
  // Id 22 (Life as a fraction of MaxLife) through the id form gives the same amount.
  hero.SetBasePropertyValueByType(P::Life, 150.0F);
  // A tenth of 200 raises Life from 150 to 170. The result is null because a base amount is
  // changed in place and leaves no item to remove later.
  EXPECT_EQ(hero.AddPropertyValueById(22, 0.1F), nullptr);
  EXPECT_FLOAT_EQ(hero.GetPropertyValue(P::Life), 170.0F);
  // Percent of the current amount, and nothing for a computed type.
  EXPECT_FLOAT_EQ(hero.CalculatePropertyValue(21, 0.5F), 85.0F);
  EXPECT_FLOAT_EQ(hero.AddBasePropertyValueByType(P::Attack, PropertyValueType::Number, 5.0F), 0.0F);
}

TEST_F(PropertyComponentTest, SynchronizeFillsSilentlyAndLackNeedsMoreThanOnePoint) {
  properties.AddPropertyValueById(10, 100.0F);
  properties.AddPropertyValueById(30, 40.0F);
  int changes = 0;
  // The item is created here because a listener needs something to attach to before Synchronize
  // fills it.
  properties.GetAddPropertyItemByType(P::Life)->OnChanged.Add(
      EventHandler<float>::Owned(this, [&changes](float) { ++changes; }));
  properties.Synchronize();
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Life), 100.0F);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Magic), 40.0F);
  EXPECT_EQ(changes, 0);
  properties.SetBasePropertyValueByType(P::Life, 99.0F);
  // A gap of exactly one point, 99 of 100, does not count as a lack. At 98.5 the gap is 1.5 and
  // does.
  EXPECT_FALSE(properties.IsLackOfLife());
  properties.SetBasePropertyValueByType(P::Life, 98.5F);
  EXPECT_TRUE(properties.IsLackOfLife());
}

TEST_F(PropertyComponentTest, ReadingNeverCreatesAndMaxValueWithoutCapIsTheValue) {
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Crit), 0.0F);
  // Asking for Crit gave 0 without creating an entry, so reading a property cannot change the
  // list.
  EXPECT_EQ(properties.GetPropertyItemByType(P::Crit), nullptr);
  properties.AddPropertyValueById(50, 42.0F);
  EXPECT_FLOAT_EQ(properties.GetPropertyMaxValue(P::Attack), 42.0F);
  // Limits of the row: Power is held within 0 … 100.
  properties.AddPropertyValueById(60, 500.0F);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Power), 100.0F);
}

// The three calls clear more and more. The first sets values to 0 but keeps the items, the second
// removes computed items such as Attack but keeps Life, and the third removes base items except
// those named in the list.
TEST_F(PropertyComponentTest, ClearingKeepsWhatItShould) {
  properties.AddPropertyValueById(10, 100.0F);
  properties.AddPropertyValueById(50, 10.0F);
  properties.Synchronize();
  properties.ClearBasePropertyValue();
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Attack), 0.0F);
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Life), 0.0F);
  EXPECT_NE(properties.GetPropertyItemByType(P::Attack), nullptr);

  properties.ClearPropertyItem();
  EXPECT_EQ(properties.GetPropertyItemByType(P::Attack), nullptr);
  EXPECT_NE(properties.GetPropertyItemByType(P::Life), nullptr);

  const std::vector<int32_t> keep = {P::Magic};
  properties.ClearBasePropertyItem(&keep);
  EXPECT_EQ(properties.GetPropertyItemByType(P::Life), nullptr);
  ASSERT_NE(properties.GetPropertyItemByType(P::Magic), nullptr);
  // The cap of Magic went; its link went with it.
  properties.AddPropertyValueById(40, 5.0F);
  // With no cap linked any more, the 5 added to Magic stands as it is.
  EXPECT_FLOAT_EQ(properties.GetPropertyValue(P::Magic), 5.0F);
}
} // namespace
