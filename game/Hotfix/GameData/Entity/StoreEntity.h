#pragma once

#include "game/Hotfix/GameData/Entity/StorePageLimitEntity.h"

#include <vector>

// Purchases counted against the store's limits; written by the store module.
class StoreEntity {
public:
  // The first page record with that id, or null. Pointers stay valid until the list grows.
  StorePageLimitEntity* GetStorePageLimitEntity(int32_t storePageId);
  // The same, appending a new, empty page record when there is none.
  StorePageLimitEntity& GetAddStorePageLimitEntity(int32_t storePageId);

  bool operator==(const StoreEntity&) const = default;

  std::vector<StorePageLimitEntity> storePageLimitEntityList; // one record per page
};
