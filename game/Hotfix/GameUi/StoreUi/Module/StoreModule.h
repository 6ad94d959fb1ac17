#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>

class StoreView;

// The store: sells goods of the StoreItem table for bag items, within their limits.
class StoreModule : public GameModule {
public:
  // Error codes of the ErrorCode table that a purchase can answer with.
  static constexpr int32_t ErrorTooMany = -5; // more than maxBuyCount at once
  static constexpr int32_t ErrorNoCount = -6; // no quantity chosen
  static constexpr int32_t ErrorLimitReached = -11000;

  void OnOpen() override;
  void OnClose() override;

  // The store screen (StoreUi) on that page, quantity 1: the open one, or a new one
  // initialised; then updated. Null when it cannot be shown.
  StoreView* ShowStoreView(int32_t pageIndex);
  void RemoveStoreView();
  StoreView* GetStoreView() const;

  // Buys `buyCount` of the good. 0 when bought; else the error code shown as a tip: -5, -6,
  // -11000, or -1000000 - n when the price item n is short. 1 for no good (nothing shown).
  int32_t SendBuyStoreItemRequest(StoreItemData* storeItemData, int32_t buyCount);

  StoreModuleData storeModuleData;
  ModuleViewSlot<StoreView> storeView{ViewId::StoreUi};
};
