/*
 * Checks the lookups of the skill and store records, which come in two kinds. The Get methods
 * return null when nothing matches and leave the list alone, while the GetAdd methods append a
 * record on the first request and return the existing one after that.
 */
#include "game/Hotfix/GameData/Entity/SkillEntity.h"
#include "game/Hotfix/GameData/Entity/StoreEntity.h"

#include <gtest/gtest.h>

TEST(SkillEntity, GetAddAppendsOnceAndGetFindsTheFirst) {
  SkillEntity skills;
  EXPECT_EQ(skills.GetSkillItem(3000), nullptr);
  SkillItemEntity& added = skills.GetAddSkillItem(3000);
  EXPECT_EQ(added.id, 3000);
  EXPECT_EQ(added.level, 0);
  EXPECT_TRUE(added.isUsing);
  added.level = 4;
  // A second record would start at level 0, so the 4 shows that the existing one came back.
  EXPECT_EQ(skills.GetAddSkillItem(3000).level, 4);
  EXPECT_EQ(skills.skillItemEntityList.size(), 1U);

  skills.skillItemEntityList.push_back({3000, 9, false}); // a repeated id: the first is found
  EXPECT_EQ(skills.GetSkillItem(3000)->level, 4);
}

TEST(StoreEntity, PagesAndGoodsAreMadeOnFirstRequestWithThePageId) {
  StoreEntity store;
  EXPECT_EQ(store.GetStorePageLimitEntity(1), nullptr);
  StorePageLimitEntity& page = store.GetAddStorePageLimitEntity(1);
  EXPECT_EQ(page.storePageId, 1);
  EXPECT_TRUE(page.storeItemLimitEntityList.empty());
  EXPECT_EQ(page.GetStoreItemLimitEntity(101), nullptr);
  StoreItemLimitEntity& good = page.GetAddStoreItemLimitEntity(101);
  // The good takes its page id from the page it was requested through, as the call passes just the
  // good's id.
  EXPECT_EQ(good.storePageId, 1);
  EXPECT_EQ(good.storeItemId, 101);
  EXPECT_EQ(good.boughtCount, 0);
  good.boughtCount = 3;
  EXPECT_EQ(store.GetAddStorePageLimitEntity(1).GetAddStoreItemLimitEntity(101).boughtCount, 3);
  store.GetAddStorePageLimitEntity(2);
  EXPECT_EQ(store.storePageLimitEntityList.size(), 2U);
  EXPECT_EQ(store.GetStorePageLimitEntity(1)->storeItemLimitEntityList.size(), 1U);
}
