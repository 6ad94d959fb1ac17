#pragma once

#include "game/Hotfix/GameUi/StoreUi/Module/StoreItemData.h"

#include <cstdint>
#include <memory>
#include <vector>

// One store page and its goods, in the order of its StorePage.Content.
class StorePageData {
public:
  explicit StorePageData(int32_t storePageId) : storePageId(storePageId) {}

  // When several goods match, the last one wins.
  StoreItemData* GetStoreItemData(int32_t storeItemId) const;
  StoreItemData& GetAddStoreItemData(int32_t storeItemId);
  // Marks exactly the matching good (none when nothing matches).
  void SetSelectedStoreItemData(int32_t storeItemId);
  void SetSelectedStoreItemDataByIndex(int32_t index);
  StoreItemData* GetSelectedStoreItemData() const;

  int32_t storePageId;
  std::vector<std::unique_ptr<StoreItemData>> storeItemDataList;
};
