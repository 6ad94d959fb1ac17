#pragma once

#include "game/Hotfix/GameDocument/Table/ItemTableEntry.h"
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTableEntry.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

class StorePageData;

// One good on one store page: what a purchase gives, its price, its limit and how many
// were bought.
class StoreItemData {
public:
  // Limit types (StoreItem.LimitType): 0 unlimited, 1 a limit over the saved game's whole
  // life; any other value cannot be bought.
  static constexpr int32_t LimitNone = 0;
  static constexpr int32_t LimitTotal = 1;

  StoreItemData(StorePageData* storePageData, int32_t storeItemId, int32_t boughtCount)
      : storePageData(storePageData), storeItemId(storeItemId), boughtCount(boughtCount) {}

  // Reads the StoreItem row (and the Item row and a display record for goods of type 0 and 1).
  void Initialize();
  void UpdateLeftBuyCount() {
    leftBuyCount = limitCount > 0 ? static_cast<int32_t>(std::clamp<int64_t>(
                                        static_cast<int64_t>(limitCount) - boughtCount, INT32_MIN, INT32_MAX))
                                  : 0;
  }
  int32_t GetLimitType() const { return storeItemTableEntry ? storeItemTableEntry->limitType : LimitNone; }

  StorePageData* storePageData; // the page that holds it (owns it)
  int32_t storeItemId;          // StoreItem id
  int32_t itemType = 0;         // goods type (an Item type)
  int32_t itemId = 0;           // the item a purchase gives
  int32_t itemCount = 0;        // how many per purchase
  int32_t costItemId = 0;       // the item paid with
  int32_t costItemCount = 0;    // its count per purchase
  int32_t limitCount = -1;      // StoreItem.LimitCount; -1 until initialised
  float discount = 0;           // shown as a discount; the price never depends on it
  int32_t boughtCount = 0;      // purchases so far; saved
  int32_t leftBuyCount = 0;     // purchases left under a limit; 0 when unlimited
  std::shared_ptr<const StoreItemTableEntry> storeItemTableEntry;
  std::shared_ptr<const ItemTableEntry> itemTableEntry; // only for goods types 0 and 1
  std::optional<ItemData> itemData;                     // display record, only for goods types 0 and 1
  bool selected = false;                                // the good chosen on its page
};
