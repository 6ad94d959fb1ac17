/*
 * Drives the bag's record list directly through BagModuleData and, where other code would ask,
 * through the DataMediator facade. The tests add, set, remove and use items, then read back the
 * records, the page lists and `changes`, where each announced count change lands as type, id and
 * count. Several tests clear `changes` after their set-up so that just the step under test is
 * compared. Two tests go through the game's bagEntity: saving writes the records into it, and
 * loading builds records and pages from it again.
 */
#include "game/Hotfix/GameData/Entity/EquipmentItemEntity.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Shipped items used here: 0 gold and 1 diamonds (stackable, type 0), 2 experience (stackable,
// hidden), 100 and 110 potions (stackable, type 2), 200 and 201 (stackable, type 0), 300 and 301
// equipment (single, type 1), 400 a gift bag (stackable, type 100).
class BagModuleDataTest : public ModuleFixture {
protected:
  BagModuleData& Bag() { return Module<BagModule>().bagModuleData; }
};

TEST_F(BagModuleDataTest, StackableItemsShareOneRecordAndSingleItemsGetOneEach) {
  // The two adds meet in one record, 0 + 5 + 5 = 10, while each add of equipment 300 below makes a
  // new record with count 1.
  Bag().UpdateAddItem(0, 5);
  Bag().UpdateAddItem(0, 5);
  Bag().UpdateAddItem(300, 1);
  Bag().UpdateAddItem(300, 1);
  // Created with 0, then each new count; a single record is announced twice.
  EXPECT_EQ(changes,
            (std::vector<ItemChange>{
                {0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {1, 300, 1}, {1, 300, 1}, {1, 300, 1}, {1, 300, 1}}));
  // One stack of item 0 plus two records of 300. New records go to the end, so indexes 1 and 2 are
  // the equipment.
  ASSERT_EQ(Bag().allItemDataList.size(), 3U);
  EXPECT_EQ(Bag().GetFirstItemCount(0), 10);
  const auto& first = Bag().allItemDataList[1];
  const auto& second = Bag().allItemDataList[2];
  EXPECT_NE(first->uniqueId, second->uniqueId);
  EXPECT_TRUE(first->isSelfItem);

  // Three single records: the facade sees only the first, the total sees all.
  Bag().UpdateAddItem(300, 1);
  EXPECT_EQ(DataMediator::GetNormalItemCount(300), 1);
  EXPECT_FALSE(DataMediator::HasEnoughItem(300, 2));
  EXPECT_EQ(Bag().GetAllItemCount(300), 3);

  // Unknown ids change nothing and announce nothing.
  changes.clear();
  Bag().UpdateAddItem(999, 1);
  Bag().UpdateRemoveItem(999, 1);
  Bag().SetFirstItemCount(999, 1);
  EXPECT_TRUE(changes.empty());
}

TEST_F(BagModuleDataTest, RemovingTakesAwayOnlyStackableCountsAndExactlyZeroRemovesTheRecord) {
  Bag().UpdateAddItem(0, 10);
  Bag().UpdateAddItem(300, 1);
  changes.clear();
  Bag().UpdateRemoveItem(300, 1);
  EXPECT_TRUE(changes.empty()) << "a single item is never reduced by count";
  EXPECT_EQ(Bag().GetAllItemCount(300), 1);

  // 10 - 10 lands exactly on zero: the count 0 is announced once and the record is gone
  // afterwards, so lookups return null and a count of 0.
  Bag().UpdateRemoveItem(0, 10);
  EXPECT_EQ(changes, (std::vector<ItemChange>{{0, 0, 0}}));
  EXPECT_EQ(Bag().GetFirstItemById(0), nullptr);
  EXPECT_FALSE(DataMediator::HasItem(0));
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 0);

  // Taking more than is held is the caller's mistake: the record keeps the negative count.
  Bag().UpdateAddItem(1, 3);
  Bag().UpdateRemoveItem(1, 5);
  ASSERT_NE(Bag().GetFirstItemById(1), nullptr);
  EXPECT_EQ(Bag().GetFirstItemCount(1), -2);
}

TEST_F(BagModuleDataTest, SettingACountOutrightAndRemovingByUniqueId) {
  // Setting a count creates a missing record with the number already in it, so listeners hear 40
  // at once, where UpdateAddItem would announce 0 first. Setting 0 removes the record again.
  Bag().SetFirstItemCount(1, 40);
  EXPECT_EQ(changes, (std::vector<ItemChange>{{0, 1, 40}})) << "made without announcing 0";
  Bag().SetFirstItemCount(1, 0);
  EXPECT_EQ(Bag().GetFirstItemById(1), nullptr);
  Bag().SetFirstItemCount(300, 5);
  EXPECT_EQ(Bag().GetFirstItemById(300), nullptr) << "single items are not set by count";

  Bag().UpdateAddItem(301, 1);
  // The record just added is the last in the list. Its unique id is read back because the bag
  // assigns it.
  const int64_t uniqueId = Bag().allItemDataList.back()->uniqueId;
  changes.clear();
  // The removed record is handed to the caller, and listeners hear its count as 0. A second
  // removal with the same id finds nothing and returns null.
  const std::shared_ptr<ItemData> removed = Bag().RemoveItemByUniqueId(uniqueId);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(changes, (std::vector<ItemChange>{{1, 301, 0}}));
  EXPECT_EQ(Bag().RemoveItemByUniqueId(uniqueId), nullptr);
}

TEST_F(BagModuleDataTest, PagesListLowerTypesFirstThenHigherQualityAndPotionsInTheirOrder) {
  // The ids go in out of page order, so a sorted result cannot come from the order of adding. Item
  // 2 is the hidden one and has to end up in the invisible list.
  for (int32_t id : {110, 200, 300, 2, 1, 100, 201, 400, 301}) {
    Bag().UpdateAddItem(id, 1);
  }
  Bag().UpdateData();
  auto ids = [](const std::vector<std::shared_ptr<ItemData>>& list) {
    std::vector<int32_t> result;
    for (const auto& record : list) {
      result.push_back(record->id);
    }
    return result;
  };
  // Type 0 by quality (1 diamond 4, 201 quality 3, 200 quality 1), type 1 (301 q3, 300 q2),
  // type 2 potions (same quality 1), then the gift bag of type 100.
  const std::vector<int32_t> visible = ids(Bag().visibleItemDataList);
  // Nine items were added and the hidden one is left out, which makes 8.
  ASSERT_EQ(visible.size(), 8U);
  // Just the first five places are compared: the two potions tie on type and quality, so their
  // order on this page is left open. The gift bag is checked from the back, after them.
  EXPECT_EQ(std::vector<int32_t>(visible.begin(), visible.begin() + 5),
            (std::vector<int32_t>{1, 201, 200, 301, 300}));
  EXPECT_EQ(visible.back(), 400);
  // The potion and misc pages are not sorted by quality; they keep the order of adding. Potion 110
  // went in before 100, and the misc list is the added sequence without the potions and item 2.
  EXPECT_EQ(ids(Bag().potionItemDataList), (std::vector<int32_t>{110, 100}));
  EXPECT_EQ(ids(Bag().miscItemDataList), (std::vector<int32_t>{200, 300, 1, 201, 400, 301}));
  EXPECT_EQ(ids(Bag().invisibleItemDataList), (std::vector<int32_t>{2}));
}

TEST_F(BagModuleDataTest, TheBagRoundTripsThroughTheSavedGameFile) {
  Bag().UpdateAddItem(0, 2500);
  Bag().UpdateAddItem(300, 1);
  Bag().UpdateAddItem(100, 7);
  // The values are copied out as unique id, id and count, since comparing the shared pointers
  // would compare object identity and not content.
  std::vector<std::tuple<int64_t, int32_t, int64_t>> before;
  for (const auto& record : Bag().allItemDataList) {
    before.emplace_back(record->uniqueId, record->id, record->count);
  }
  GameData::Instance().SaveModuleData();
  const auto& saved = GameData::Instance().GetEntity().bagEntity.itemEntityList;
  ASSERT_EQ(saved.size(), 3U);
  // The list holds pointers to the base entity, so a cast is what shows that the equipment record
  // was saved as its own class. The saved order follows the bag: item 0, then 300, then 100.
  EXPECT_NE(dynamic_cast<const EquipmentItemEntity*>(saved[1].get()), nullptr) << "equipment keeps its kind";
  EXPECT_EQ(saved[1]->type, ItemTable::Equipment);
  EXPECT_EQ(saved[2]->type, ItemTable::Potion);

  SaveAndReload();
  std::vector<std::tuple<int64_t, int32_t, int64_t>> after;
  for (const auto& record : Bag().allItemDataList) {
    after.emplace_back(record->uniqueId, record->id, record->count);
    EXPECT_TRUE(record->isSelfItem);
  }
  // Unique ids and list order have to survive as well as ids and counts.
  EXPECT_EQ(after, before);
  EXPECT_EQ(Bag().potionItemDataList.size(), 1U) << "loading rebuilds the pages";
}

TEST_F(BagModuleDataTest, LoadingRepairsCountsAndDropsRecordsTheTableNoLongerHas) {
  // A reference into the game's own entity: the entries pushed here are what LoadData reads, and
  // the list is looked at again after the save at the end. The constructor takes unique id, type,
  // id and count.
  BagEntity& saved = GameData::Instance().GetEntity().bagEntity;
  saved.itemEntityList.push_back(std::make_unique<ItemEntity>(11, 1, 300, 7)); // a single item saved with 7
  saved.itemEntityList.push_back(std::make_unique<ItemEntity>(12, 0, 0, 0));   // an empty stack
  saved.itemEntityList.push_back(std::make_unique<ItemEntity>(13, 0, 555, 4)); // item gone from the table
  saved.itemEntityList.push_back(std::make_unique<ItemEntity>(14, 0, 1, 30));
  // The capture has to exist before LoadData runs, or the warning would be missed.
  Engine::Log::Capture capture;
  Bag().LoadData();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "555"));
  // Four entries go in and two records come out: 300 is cut from 7 to 1, the empty stack and the
  // unknown 555 are dropped, and item 1 keeps its 30.
  ASSERT_EQ(Bag().allItemDataList.size(), 2U);
  EXPECT_EQ(Bag().GetItemByUniqueId(11)->count, 1);
  EXPECT_EQ(Bag().GetItemByUniqueId(12), nullptr);
  EXPECT_EQ(Bag().GetItemByUniqueId(14)->count, 30);
  // Listeners saw every loaded count, the emptied stack ending at 0.
  EXPECT_NE(std::find(changes.begin(), changes.end(), ItemChange{0, 1, 30}), changes.end());
  // The index counts the announcements since the test began, so another saved entry placed before
  // the empty stack would shift it.
  EXPECT_EQ(changes[3], (ItemChange{0, 0, 0}));

  // Saving replaces the entity's list with the live records, so four entries shrink to two.
  GameData::Instance().SaveModuleData();
  EXPECT_EQ(saved.itemEntityList.size(), 2U) << "the dropped record is not saved again";
}

TEST_F(BagModuleDataTest, OnlyPotionsCanBeUsedAndAPotionReachesTheHero) {
  // The hero lives on this test's stack and the bridge is given its address, so the bridge must be
  // set to null before the test ends, as happens further down.
  RecordingHero hero;
  GamePlayBridge::SetHero(&hero);
  Bag().UpdateAddItem(100, 2);
  Bag().UpdateAddItem(400, 1);
  EXPECT_TRUE(DataMediator::UseItem(100));
  EXPECT_EQ(Bag().GetFirstItemCount(100), 1);
  EXPECT_EQ(hero.potions, (std::vector<std::pair<int32_t, float>>{{20, 150.0F}}));

  EXPECT_FALSE(DataMediator::UseItem(400)) << "a gift bag opens to nothing";
  EXPECT_EQ(Bag().GetFirstItemCount(400), 1);
  EXPECT_FALSE(DataMediator::UseItem(110)) << "none held";
  EXPECT_EQ(hero.potions.size(), 1U);

  // Without a hero the potion is still spent, and nothing is applied.
  GamePlayBridge::SetHero<RecordingHero>(nullptr);
  // The count goes from 1 to 0 and the record leaves the bag, while the one entry in hero.potions
  // is still the earlier drink.
  EXPECT_TRUE(DataMediator::UseItem(100));
  EXPECT_EQ(Bag().GetFirstItemById(100), nullptr);
  EXPECT_EQ(hero.potions.size(), 1U);
}

TEST_F(BagModuleDataTest, AListOfItemPairsIsHeldOnlyWhenEveryPairIs) {
  Bag().UpdateAddItem(0, 100);
  Bag().UpdateAddItem(1, 5);
  // Holding exactly the asked amount is enough: 100 of 100 and 5 of 5. In the next list one
  // missing diamond, 5 of 6, fails the whole list.
  const std::vector<DataPair<int32_t, int64_t>> enough{{0, 100}, {1, 5}};
  const std::vector<DataPair<int32_t, int64_t>> short1{{0, 100}, {1, 6}};
  const std::vector<DataPair<int32_t, int64_t>> empty;
  EXPECT_TRUE(Bag().HasEnouthItem(&enough));
  EXPECT_FALSE(Bag().HasEnouthItem(&short1));
  // An empty list is answered with false, not with the true that "every pair is held" would give
  // for no pairs. A null list is answered the same way.
  EXPECT_FALSE(Bag().HasEnouthItem(&empty));
  const std::vector<DataPair<int32_t, int64_t>>* none = nullptr;
  EXPECT_FALSE(Bag().HasEnouthItem(none));
}

} // namespace
