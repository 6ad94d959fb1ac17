/*
 * Checks how bag records are made from the Item table and how a bag finds, counts, removes and
 * copies them. CreateItem picks the record's class and count by the table row and gives it a
 * unique id, and AddItem puts such a record at the end of the bag's list. The bag owns its
 * records, while the lookups hand out plain pointers to them. Since the table is a shared
 * instance, the fixture fills it before a test and clears it afterwards.
 */
#include "game/Hotfix/GameData/Entity/BagEntity.h"

#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A small Item table: gold (normal), a sword (equipment), a potion.
class BagEntityTest : public testing::Test {
protected:
  void SetUp() override {
    ItemTable::instance().Load("Item", R"(["0","金币","0","True","0","-1","0","","","Icon/Gold"]
["5001","铁剑","1","True","1","1","10","","","Icon/Sword"]
["100","生命药水","2","True","0","-1","5","20,100","","Icon/Potion"])");
    // The rows start without a header, so three rows are three entries. A fatal failure here keeps
    // the test body from running on a wrong table.
    ASSERT_EQ(ItemTable::instance().GetEntryCount(), 3);
  }
  void TearDown() override { ItemTable::instance().Clear(); }
};

// An item id and a needed count. The bag's list check reads these two members by name, from plain
// values as well as through shared pointers.
struct Pair {
  int32_t key;
  int64_t value;
};

} // namespace

TEST_F(BagEntityTest, CreateItemFollowsTheItemTable) {
  struct Case {
    int32_t id;
    int64_t count;
    bool made;
    bool equipment;
    int32_t type;
    int64_t expectedCount;
  };
  const Case cases[] = {
      {0, 2500, true, false, 0, 2500},
      {100, 3, true, false, 2, 3},
      {5001, 7, true, true, 1, 1}, // equipment is one record per piece
      {999, 1, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<ItemEntity> item = BagEntity::CreateItem(c.id, c.count);
    ASSERT_EQ(item != nullptr, c.made) << c.id;
    // For an id outside the table, the remaining columns of the case have no meaning.
    if (!item) {
      continue;
    }
    EXPECT_EQ(dynamic_cast<EquipmentItemEntity*>(item.get()) != nullptr, c.equipment) << c.id;
    EXPECT_EQ(item->id, c.id);
    EXPECT_EQ(item->type, c.type);
    EXPECT_EQ(item->count, c.expectedCount);
  }
}

TEST_F(BagEntityTest, BeforeTheTablesAreLoadedNothingIsCreated) {
  ItemTable::instance().Clear();
  EXPECT_EQ(BagEntity::CreateItem(0, 1), nullptr);
}

TEST_F(BagEntityTest, UniqueIdsAreLocalTicksAndNeverRepeat) {
  // 100 ns ticks since 0001-01-01 in UTC; local time is at most 14 hours away from it.
  constexpr int64_t TicksAtUnixEpoch = 621355968000000000;
  // 14 * 3600 s * 10,000,000 ticks = 504,000,000,000 ticks. The LL suffix makes the product
  // 64-bit, as it would overflow an int.
  constexpr int64_t FourteenHours = 14LL * 3600 * 10000000;
  const auto utcNow = [] {
    return TicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                      .count() /
                                  100;
  };
  const int64_t before = utcNow();
  std::vector<int64_t> ids;
  // Many of these records are made faster than the clock moves on, so the clock's value alone
  // could not keep the ids apart.
  for (int i = 0; i < 10000; ++i) {
    ids.push_back(BagEntity::CreateItem(0, 1)->uniqueId);
  }
  EXPECT_GT(ids.front(), before - FourteenHours);
  EXPECT_LT(ids.back(), utcNow() + FourteenHours);
  for (size_t i = 1; i < ids.size(); ++i) {
    ASSERT_GT(ids[i], ids[i - 1]) << "ids made in one tick must still differ";
  }
}

TEST_F(BagEntityTest, ListOperations) {
  BagEntity bag;
  ItemEntity* gold = bag.AddItem(0, 100);
  ItemEntity* sword = bag.AddItem(5001, 1);
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(sword, nullptr);
  // Neither an unknown id nor a null record is appended, which is why the list holds three records
  // below.
  EXPECT_EQ(bag.AddItem(999, 1), nullptr);
  EXPECT_EQ(bag.AddItem(std::unique_ptr<ItemEntity>()), nullptr);
  auto second = std::make_unique<ItemEntity>();
  second->uniqueId = gold->uniqueId; // a second record with the same identity, at the end
  second->id = 0;
  second->count = 5;
  bag.AddItem(std::move(second));
  ASSERT_EQ(bag.itemEntityList.size(), 3U);

  EXPECT_EQ(bag.GetItemByUniqueId(sword->uniqueId), sword);
  // Two records carry this id, with counts 100 and 5. The answer is the first one's 100, not the
  // sum of 105.
  EXPECT_EQ(bag.GetItemCountByUniqueId(gold->uniqueId), 100);
  EXPECT_EQ(bag.GetItemCountByUniqueId(-1), 0);
  EXPECT_EQ(bag.GetFirstItemById(0), gold);
  EXPECT_EQ(bag.GetItemCountById(0), 100);
  EXPECT_EQ(bag.GetItemCountById(42), 0);
  EXPECT_TRUE(bag.HasEnoughItemByUniqueId(gold->uniqueId, 100));
  EXPECT_FALSE(bag.HasEnoughItemByUniqueId(gold->uniqueId, 101));
  EXPECT_TRUE(bag.HasEnouthItemById(5001, 1));
  EXPECT_FALSE(bag.HasEnouthItemById(42, 0)) << "no record, not enough";

  EXPECT_TRUE(bag.HasEnouthItemList(std::vector<Pair>{{0, 100}, {5001, 1}}));
  // The second pair fails because 101 is more than the first gold record's 100. The 5 in the other
  // gold record is not added.
  EXPECT_FALSE(bag.HasEnouthItemList(std::vector<Pair>{{0, 100}, {0, 101}}));
  std::vector<std::shared_ptr<Pair>> withNull = {nullptr, std::make_shared<Pair>(Pair{0, 50})};
  // The null entry is skipped rather than counted as a lack, and 50 of 100 gold is enough.
  EXPECT_TRUE(bag.HasEnouthItemList(withNull));

  std::vector<int64_t> forward;
  bag.ForAction([&](ItemEntity& item) { forward.push_back(item.count); });
  EXPECT_EQ(forward, (std::vector<int64_t>{100, 1, 5}));

  // Removing by unique id takes the last record of that id.
  EXPECT_TRUE(bag.RemoveItemByUniqueId(gold->uniqueId));
  EXPECT_EQ(bag.itemEntityList.size(), 2U);
  // The record with count 5 went and the one with 100 stayed, so the search for removal runs from
  // the other end than the lookup.
  EXPECT_EQ(bag.GetItemCountByUniqueId(gold->uniqueId), 100);
  EXPECT_FALSE(bag.RemoveItemByUniqueId(-1));
  EXPECT_TRUE(bag.RemoveItem(sword));
  EXPECT_FALSE(bag.RemoveItem(sword));
  EXPECT_FALSE(bag.RemoveItem(nullptr));
  EXPECT_EQ(bag.itemEntityList.size(), 1U);
}

TEST_F(BagEntityTest, BackToFrontWalkMayRemoveTheVisitedRecord) {
  BagEntity bag;
  for (int64_t count : {1, 2, 3, 4}) {
    bag.AddItem(0, count);
  }
  std::vector<int64_t> visited;
  bag.ForrAction([&](ItemEntity& item) {
    // The count is read before the removal, because item refers to a record that is gone after
    // RemoveItem.
    visited.push_back(item.count);
    if (item.count % 2 == 0) {
      bag.RemoveItem(&item);
    }
  });
  // Going backwards, a removal shifts just the records already visited: taking out 4 at index 3
  // and later 2 at index 1 leaves the indexes still to come unchanged, so none is skipped or seen
  // twice.
  EXPECT_EQ(visited, (std::vector<int64_t>{4, 3, 2, 1}));
  ASSERT_EQ(bag.itemEntityList.size(), 2U);
  EXPECT_EQ(bag.itemEntityList[0]->count, 1);
  EXPECT_EQ(bag.itemEntityList[1]->count, 3);
}

TEST_F(BagEntityTest, CopiesAreDeepAndKeepEquipment) {
  BagEntity bag;
  bag.AddItem(5001, 1);
  BagEntity copy = bag;
  ASSERT_EQ(copy, bag);
  // Equal bags with different record addresses: equality compares contents, and the copy has
  // records of its own.
  EXPECT_NE(copy.itemEntityList[0].get(), bag.itemEntityList[0].get());
  // The copy keeps the derived class. Copying through the base class would lose the equipment
  // part.
  EXPECT_NE(dynamic_cast<EquipmentItemEntity*>(copy.itemEntityList[0].get()), nullptr);
  copy.itemEntityList[0]->count = 9;
  EXPECT_EQ(bag.itemEntityList[0]->count, 1);
  EXPECT_NE(copy, bag);
}
