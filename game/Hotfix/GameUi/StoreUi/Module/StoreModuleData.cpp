/*
 * Builds the store's pages and goods from the tables, merges in the saved purchase counts and
 * settles how many of a good may be bought. LoadData fills each page through RebuildPage;
 * pageIndex and the page's selected good then decide what the screen works on, and SaveData writes
 * the counts back. The lists own their pages and goods, so a pointer handed out here lasts no
 * longer than the next LoadData.
 */
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModuleData.h"

#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameData/SavedRange.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTable.h"
#include "game/Hotfix/GameDocument/Table/Store/StorePageTable.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

#include <algorithm>

bool StoreModuleData::CheckLimitCount(const StoreItemData* storeItemData, int32_t buyCount) const {
  if (storeItemData == nullptr || !storeItemData->storeItemTableEntry) {
    return false;
  }
  switch (storeItemData->GetLimitType()) {
  case StoreItemData::LimitNone: return true;
  case StoreItemData::LimitTotal:
    // With a limit of 5 and 3 bought, 2 more pass (5 >= 5) and 3 more fail (5 >= 6). The sum is
    // 64-bit so that it cannot overflow.
    return static_cast<int64_t>(storeItemData->storeItemTableEntry->limitCount) >=
           static_cast<int64_t>(storeItemData->boughtCount) + buyCount;
  default: return false;
  }
}

// With 250 held at a price of 100, 2 are affordable, so a wish for 5 becomes 2; with a limit of 3
// and 2 already bought it becomes 1. The result can be 0, a case OnClickBuyButton treats
// separately.
void StoreModuleData::ClampBuyCount(const StoreItemData* storeItemData) {
  if (storeItemData == nullptr) {
    return;
  }
  const int64_t held = DataMediator::GetNormalItemCount(storeItemData->costItemId);
  // The test for 0 keeps the division defined.
  const int64_t affordable = storeItemData->costItemCount == 0 ? 0 : held / storeItemData->costItemCount;
  // A limited good is capped by what is left of its limit, not by maxBuyCount.
  const int64_t upper =
      storeItemData->limitCount <= 0
          ? std::min<int64_t>(affordable, maxBuyCount)
          : std::min<int64_t>(affordable, std::max<int64_t>(static_cast<int64_t>(storeItemData->limitCount) -
                                                                storeItemData->boughtCount,
                                                            0));
  buyCount = buyCount < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(buyCount, upper));
}

// leftBuyCount is not touched here; the caller refreshes it afterwards.
void StoreModuleData::UpdateAddLimitCount(StoreItemData& storeItemData, int32_t buyCount) const {
  if (storeItemData.GetLimitType() == StoreItemData::LimitTotal) {
    storeItemData.boughtCount = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(storeItemData.boughtCount) + buyCount, 0, INT32_MAX));
  }
}

// Scans to the end, so the last page wins if an id occurs twice.
StorePageData* StoreModuleData::GetStorePageDataById(int32_t id) const {
  StorePageData* found = nullptr;
  for (const auto& page : storePageDataList) {
    if (page->storePageId == id) {
      found = page.get();
    }
  }
  return found;
}

StorePageData& StoreModuleData::GetAddStorePageDataById(int32_t id) {
  if (StorePageData* page = GetStorePageDataById(id)) {
    return *page;
  }
  // The vector holds pointers to the pages, so a returned reference stays valid while the list
  // grows.
  storePageDataList.push_back(std::make_unique<StorePageData>(id));
  return *storePageDataList.back();
}

StorePageData* StoreModuleData::GetStorePageDataByIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= storePageDataList.size()) {
    return nullptr;
  }
  return storePageDataList[static_cast<size_t>(index)].get();
}

StoreItemData* StoreModuleData::GetCurrentStoreItemData() const {
  const StorePageData* page = GetCurrentStorePageData();
  return page != nullptr ? page->GetSelectedStoreItemData() : nullptr;
}

StoreItemData* StoreModuleData::GetStoreItemData(int32_t storePageId, int32_t storeItemId) const {
  const StorePageData* page = GetStorePageDataById(storePageId);
  return page != nullptr ? page->GetStoreItemData(storeItemId) : nullptr;
}

void StoreModuleData::RebuildPage(StorePageData& page) {
  // StorePage.Content: the page's StoreItem ids in display order; ids without a row are left out.
  page.storeItemDataList.clear();
  const std::shared_ptr<const StorePageTableEntry> row =
      StorePageTable::instance().GetEntry(page.storePageId);
  if (!row || !row->content) {
    return;
  }
  StorePageLimitEntity& savedPage =
      GameData::Instance().GetEntity().storeEntity.GetAddStorePageLimitEntity(page.storePageId);
  for (int32_t storeItemId : *row->content) {
    if (!StoreItemTable::instance().GetEntry(storeItemId)) {
      continue;
    }
    const StoreItemLimitEntity& saved = savedPage.GetAddStoreItemLimitEntity(storeItemId);
    // The good keeps &page as its way back to the page, which works because the page sits on the
    // heap and does not move.
    auto item = std::make_unique<StoreItemData>(&page, storeItemId, 0);
    // Has to run before the clamp, which needs the good's limitCount. A saved 9 against a limit of
    // 5 becomes 5, leaving 0; a limitCount of -1 gives the range 0 to 0.
    item->Initialize();
    // Purchases are counted from 0 up to the good's limit (a good without a limit counts none).
    item->boughtCount = SavedRange::Clamp(saved.boughtCount, 0, std::max(item->limitCount, 0),
                                          "storeEntity.storeItemLimitEntityList.boughtCount");
    // Initialize worked this out with 0 bought, so it is done again with the saved count.
    item->UpdateLeftBuyCount();
    page.storeItemDataList.push_back(std::move(item));
  }
}

void StoreModuleData::LoadData() {
  storePageDataList.clear();
  for (const auto& row : StorePageTable::instance().GetEntryList()) {
    StorePageData& page = GetAddStorePageDataById(row->id);
    RebuildPage(page);
    // A page starts with its first good chosen; a page without goods has no choice.
    page.SetSelectedStoreItemDataByIndex(0);
  }
}

void StoreModuleData::SaveData() {
  // StoreEntity: per page, per good, the purchases counted so far.
  StoreEntity& storeEntity = GameData::Instance().GetEntity().storeEntity;
  // Nothing is removed here, so a saved count whose good is not in the page's list is left as it
  // was.
  for (const auto& page : storePageDataList) {
    StorePageLimitEntity& savedPage = storeEntity.GetAddStorePageLimitEntity(page->storePageId);
    for (const auto& item : page->storeItemDataList) {
      StoreItemLimitEntity& saved = savedPage.GetAddStoreItemLimitEntity(item->storeItemId);
      saved.storePageId = page->storePageId;
      saved.storeItemId = item->storeItemId;
      saved.boughtCount = item->boughtCount;
    }
  }
}
