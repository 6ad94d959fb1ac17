/*
 * Exercises the store's data and purchase rules on two small tables: reading the goods, clamping
 * the quantity, refusing a purchase with its tip, and keeping bought counts through a save. The
 * tables are loaded first and LoadData then builds the pages from them, so a changed table needs
 * another LoadData. Purchases go through SendBuyStoreItemRequest, and its return code is compared
 * along with the tips, the awards and the bag.
 */
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"

#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "tests/game/Hotfix/GameUi/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Page 1: 1001 (3 potions for 100 gold, unlimited), 1002 (a gift bag for 10 diamonds, at most
// 3 in all), 1003 (a good that can never be bought: limit type 2), 9999 (no row: left out).
// Page 2: 2001 (one stamina for 1 gold).
class StoreModuleTest : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    LoadTable(StorePageTable::instance(), "StorePage",
              {R"(["", "Content"])", R"(["1", "1001,1002,9999,1003"])", R"(["2", "2001"])"});
    // Content reads as type, id, count and Price as cost item, amount: "2,100,3" with "0,100" is
    // three of item 100, type 2, for 100 of item 0.
    LoadTable(StoreItemTable::instance(), "StoreItem",
              {R"(["", "Content", "Price", "Discount", "LimitType", "LimitCount"])",
               R"(["1001", "2,100,3", "0,100", "10", "0", "0"])",
               R"(["1002", "100,400,1", "1,10", "7.5", "1", "3"])",
               R"(["1003", "0,201,1", "0,1", "10", "2", "5"])",
               R"(["2001", "0,3,1", "0,1", "10", "0", "0"])"});
    Store().storeModuleData.LoadData();
  }

  StoreModule& Store() { return Module<StoreModule>(); }
  StoreModuleData& Data() { return Store().storeModuleData; }
  StoreItemData* Good(int32_t page, int32_t id) { return Data().GetStoreItemData(page, id); }
  // Leaves the clamped value in the shared buyCount, so a test can go on to buy with exactly what
  // the clamp allowed.
  int32_t Clamped(StoreItemData* good, int32_t wanted) {
    Data().buyCount = wanted;
    Data().ClampBuyCount(good);
    return Data().buyCount;
  }
};

TEST_F(StoreModuleTest, PagesAndGoodsFollowTheTablesAndTheFirstGoodIsSelected) {
  ASSERT_EQ(Data().storePageDataList.size(), 2U);
  const StorePageData& page = *Data().storePageDataList[0];
  // The page lists four ids. 9999 has no row, so three goods remain and 1003 moves up to index 2.
  ASSERT_EQ(page.storeItemDataList.size(), 3U) << "goods without a row are left out";
  EXPECT_EQ(page.storeItemDataList[2]->storeItemId, 1003);
  EXPECT_EQ(Data().GetCurrentStoreItemData(), Good(1, 1001));
  const StoreItemData& potions = *Good(1, 1001);
  EXPECT_EQ(potions.itemType, 2);
  EXPECT_EQ(potions.itemId, 100);
  EXPECT_EQ(potions.itemCount, 3);
  EXPECT_EQ(potions.costItemId, 0);
  EXPECT_EQ(potions.costItemCount, 100);
  EXPECT_FALSE(potions.itemData.has_value()) << "only goods of type 0 and 1 carry a display record";
  EXPECT_TRUE(Good(1, 1003)->itemData.has_value());
  EXPECT_EQ(Good(1, 1002)->leftBuyCount, 3);
  EXPECT_FLOAT_EQ(Good(1, 1002)->discount, 7.5F);
  EXPECT_EQ(StoreModuleData::DiscountFormat, "{0}折");
}

TEST_F(StoreModuleTest, TheQuantityIsWhatThePlayerCanPayAndBuyingPaysForIt) {
  DataMediator::UpdateAddItem(0, 250);
  StoreItemData* potions = Good(1, 1001);
  // 250 gold at 100 a purchase pays for two, so five becomes 2; a negative wish ends at 0.
  EXPECT_EQ(Clamped(potions, 5), 2);
  EXPECT_EQ(Clamped(potions, -3), 0);
  // Two purchases cost 2 × 100, leaving 50 of 250, and bring 2 × 3 = 6 potions, announced as a
  // single award of 6.
  EXPECT_EQ(Store().SendBuyStoreItemRequest(potions, 2), 0);
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 50);
  EXPECT_EQ(DataMediator::GetNormalItemCount(100), 6);
  EXPECT_EQ(awards, (std::vector<std::vector<TypeItemData>>{{{2, 100, 6}}}));
  EXPECT_EQ(potions->boughtCount, 0) << "unlimited goods count nothing";

  // Too little gold for one more: the lack-of-item tip, nothing bought.
  EXPECT_EQ(Store().SendBuyStoreItemRequest(potions, 1), Game::GetItemErrorCodeId(0));
  EXPECT_EQ(tips, (std::vector<std::string>{"金币不足"}));
  EXPECT_EQ(DataMediator::GetNormalItemCount(100), 6);
}

TEST_F(StoreModuleTest, RefusalsInTheirOrder) {
  struct Case {
    int32_t page;
    int32_t good;
    int32_t buyCount;
    int32_t error;
    const char* tip;
  };
  // Plenty of both currencies, so that no refusal below can come from the price.
  DataMediator::UpdateAddItem(0, 1000000);
  DataMediator::UpdateAddItem(1, 1000);
  // Two of three are already bought, so one is left and the request for two in the table must be
  // refused as a whole.
  Good(1, 1002)->boughtCount = 2;
  const Case cases[] = {
      {2, 2001, 10001, StoreModule::ErrorTooMany, "单次最多购买10000个"},
      {2, 2001, 0, StoreModule::ErrorNoCount, "请先选择购买数量"},
      {1, 1002, 2, StoreModule::ErrorLimitReached, "已达到购买次数上限"},
      {1, 1003, 1, StoreModule::ErrorLimitReached, "已达到购买次数上限"},
  };
  for (const Case& c : cases) {
    tips.clear();
    EXPECT_EQ(Store().SendBuyStoreItemRequest(Good(c.page, c.good), c.buyCount), c.error) << c.good;
    EXPECT_EQ(tips, (std::vector<std::string>{c.tip})) << c.good;
  }
  EXPECT_EQ(DataMediator::GetNormalItemCount(0), 1000000);
  EXPECT_EQ(DataMediator::GetNormalItemCount(1), 1000);
  EXPECT_TRUE(awards.empty());
  tips.clear();
  // Without a good the request returns 1 and raises no tip, unlike the refusals above.
  EXPECT_EQ(Store().SendBuyStoreItemRequest(nullptr, 1), 1);
  EXPECT_TRUE(tips.empty());
  // However much is held, an unlimited good stops at 10000 at once.
  EXPECT_EQ(Clamped(Good(2, 2001), 20000), StoreModuleData::maxBuyCount);
}

TEST_F(StoreModuleTest, ALimitedGoodClampsToWhatIsLeftAndTheCountSurvivesSaving) {
  DataMediator::UpdateAddItem(1, 1000);
  StoreItemData* gift = Good(1, 1002);
  gift->boughtCount = 2;
  // 3 allowed less 2 bought leaves 1, although 1000 diamonds would pay for many more.
  EXPECT_EQ(Clamped(gift, 5), 1);
  EXPECT_EQ(Store().SendBuyStoreItemRequest(gift, 1), 0);
  EXPECT_EQ(gift->boughtCount, 3);
  EXPECT_EQ(gift->leftBuyCount, 0);
  EXPECT_EQ(Clamped(gift, 1), 0);
  // The clamp above left buyCount at 0, so this is refused for the missing quantity; asking for 1
  // outright reaches the limit check instead.
  EXPECT_EQ(Store().SendBuyStoreItemRequest(gift, Data().buyCount), StoreModule::ErrorNoCount);
  EXPECT_EQ(Store().SendBuyStoreItemRequest(gift, 1), StoreModule::ErrorLimitReached);
  EXPECT_EQ(DataMediator::GetNormalItemCount(400), 1);

  SaveAndReload();
  // The good is fetched anew, because the pointer taken before the reload need not belong to the
  // rebuilt pages.
  EXPECT_EQ(Good(1, 1002)->boughtCount, 3);
  EXPECT_EQ(Good(1, 1002)->leftBuyCount, 0);
  const StorePageLimitEntity* saved = GameData::Instance().GetEntity().storeEntity.GetStorePageLimitEntity(1);
  ASSERT_NE(saved, nullptr);
  // An entry is kept for all three goods of the page, including those that were not bought.
  EXPECT_EQ(saved->storeItemLimitEntityList.size(), 3U);

  // A good added to the page later starts with nothing bought.
  LoadTable(StorePageTable::instance(), "StorePage",
            {R"(["", "Content"])", R"(["1", "1001,1002,1003,2001"])", R"(["2", "2001"])"});
  Data().LoadData();
  // Bought counts are matched by good id, so inserting or dropping neighbours in the page's list
  // must not shift them.
  EXPECT_EQ(Good(1, 1002)->boughtCount, 3);
  EXPECT_EQ(Good(1, 2001)->boughtCount, 0);
}

TEST_F(StoreModuleTest, ShowingTheStorePicksThePageAndTheQuantityStartsAtOne) {
  // A leftover quantity, to show that opening the store resets it.
  Data().buyCount = 7;
  Store().ShowStoreView(1);
  // ShowStoreView takes a position counted from 0, while Good takes the page's id from the table:
  // position 1 is page 2.
  EXPECT_EQ(Data().pageIndex, 1);
  EXPECT_EQ(Data().buyCount, 1);
  EXPECT_EQ(Data().GetCurrentStoreItemData(), Good(2, 2001));
}

} // namespace
