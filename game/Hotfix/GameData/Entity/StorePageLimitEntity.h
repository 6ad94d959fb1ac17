#pragma once

#include "game/Hotfix/GameData/Entity/StoreItemLimitEntity.h"

#include <vector>

// The purchases made on one store page.
class StorePageLimitEntity {
public:
  // The first good record with that id, or null. Pointers stay valid until the list grows.
  StoreItemLimitEntity* GetStoreItemLimitEntity(int32_t storeItemId);
  // The same, appending a new record (this page's id, the good's id, nothing bought) when
  // there is none.
  StoreItemLimitEntity& GetAddStoreItemLimitEntity(int32_t storeItemId);

  bool operator==(const StorePageLimitEntity&) const = default;

  int32_t storePageId = 0;                                    // the StorePage row id
  std::vector<StoreItemLimitEntity> storeItemLimitEntityList; // one record per good
};
