#pragma once

#include "game/Hotfix/GameData/ISavedModuleData.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StorePageData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The store's pages and goods, built from the StorePage and StoreItem tables and the
// purchase counts of the saved game (the only part that is saved).
class StoreModuleData : public ISavedModuleData {
public:
  static constexpr int32_t maxBuyCount = 10000; // the most purchases of one good at once

  // Whether buying `buyCount` more keeps within the good's limit.
  bool CheckLimitCount(const StoreItemData* storeItemData, int32_t buyCount) const;
  // Brings buyCount into 0 … what the player can afford and the limit allows.
  void ClampBuyCount(const StoreItemData* storeItemData);
  // Counts a purchase against a lifetime limit (limit type 1 only).
  void UpdateAddLimitCount(StoreItemData& storeItemData, int32_t buyCount) const;

  StorePageData* GetStorePageDataById(int32_t id) const;
  StorePageData& GetAddStorePageDataById(int32_t id);
  StorePageData* GetStorePageDataByIndex(int32_t index) const;
  StorePageData* GetCurrentStorePageData() const { return GetStorePageDataByIndex(pageIndex); }
  // The selected good of the page at pageIndex, or null.
  StoreItemData* GetCurrentStoreItemData() const;
  StoreItemData* GetStoreItemData(int32_t storePageId, int32_t storeItemId) const;

  void SaveData() override;
  void LoadData() override;

  std::vector<std::unique_ptr<StorePageData>> storePageDataList; // in StorePage table order
  int32_t pageIndex = 0;                                         // the page shown
  int32_t buyCount = 1;                                          // the quantity on the screen

  static inline std::string DiscountFormat;   // localized "Store_Discount", read when the module opens
  static inline std::string limitCountFormat; // localized "Store_LimitCount", read when the module opens

private:
  void RebuildPage(StorePageData& page);
};
