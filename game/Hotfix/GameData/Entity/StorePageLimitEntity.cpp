/*
 * Finds a good's purchase record within one store page, or appends one.
 */
#include "game/Hotfix/GameData/Entity/StorePageLimitEntity.h"

StoreItemLimitEntity* StorePageLimitEntity::GetStoreItemLimitEntity(int32_t storeItemId) {
  for (StoreItemLimitEntity& item : storeItemLimitEntityList) {
    if (item.storeItemId == storeItemId) {
      return &item;
    }
  }
  return nullptr;
}

StoreItemLimitEntity& StorePageLimitEntity::GetAddStoreItemLimitEntity(int32_t storeItemId) {
  if (StoreItemLimitEntity* item = GetStoreItemLimitEntity(storeItemId)) {
    return *item;
  }
  StoreItemLimitEntity& item = storeItemLimitEntityList.emplace_back();
  // The page id is copied from this record, so it must be set before goods are added.
  item.storePageId = storePageId;
  item.storeItemId = storeItemId;
  return item;
}
