/*
 * Finds, adds and selects goods within one page. The selection is a flag on each good, so a page
 * remembers its own choice while another page is shown.
 */
#include "game/Hotfix/GameUi/StoreUi/Module/StorePageData.h"

StoreItemData* StorePageData::GetStoreItemData(int32_t storeItemId) const {
  StoreItemData* found = nullptr;
  for (const auto& item : storeItemDataList) {
    if (item->storeItemId == storeItemId) {
      found = item.get();
    }
  }
  return found;
}

StoreItemData& StorePageData::GetAddStoreItemData(int32_t storeItemId) {
  if (StoreItemData* item = GetStoreItemData(storeItemId)) {
    return *item;
  }
  // The new good has just its id and page; price, limit and item stay at their defaults until
  // Initialize runs.
  storeItemDataList.push_back(std::make_unique<StoreItemData>(this, storeItemId, 0));
  return *storeItemDataList.back();
}

void StorePageData::SetSelectedStoreItemData(int32_t storeItemId) {
  for (const auto& item : storeItemDataList) {
    item->selected = item->storeItemId == storeItemId;
  }
}

// An index outside the list, such as -1, leaves no good selected.
void StorePageData::SetSelectedStoreItemDataByIndex(int32_t index) {
  for (size_t i = 0; i < storeItemDataList.size(); ++i) {
    storeItemDataList[i]->selected = index >= 0 && static_cast<size_t>(index) == i;
  }
}

StoreItemData* StorePageData::GetSelectedStoreItemData() const {
  StoreItemData* found = nullptr;
  for (const auto& item : storeItemDataList) {
    if (item->selected) {
      found = item.get();
    }
  }
  return found;
}
