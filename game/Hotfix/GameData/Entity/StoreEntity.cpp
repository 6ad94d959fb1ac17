/*
 * Finds a store page's purchase record by linear scan, or appends one.
 */
#include "game/Hotfix/GameData/Entity/StoreEntity.h"

StorePageLimitEntity* StoreEntity::GetStorePageLimitEntity(int32_t storePageId) {
  for (StorePageLimitEntity& page : storePageLimitEntityList) {
    if (page.storePageId == storePageId) {
      return &page;
    }
  }
  return nullptr;
}

StorePageLimitEntity& StoreEntity::GetAddStorePageLimitEntity(int32_t storePageId) {
  if (StorePageLimitEntity* page = GetStorePageLimitEntity(storePageId)) {
    return *page;
  }
  StorePageLimitEntity& page = storePageLimitEntityList.emplace_back();
  // Later lookups match on this id, so without it the next call would append another record.
  page.storePageId = storePageId;
  return page;
}
