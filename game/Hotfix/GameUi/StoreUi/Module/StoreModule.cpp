/*
 * Opens and closes the store screen and carries out purchases. The page and quantity live in
 * storeModuleData, which the screen reads as it redraws, so they are set before it is shown. A
 * purchase passes its checks first, then changes the bag, counts against the limit and redraws the
 * screen if it is open.
 */
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <any>
#include <memory>
#include <vector>

REGISTER_GAME_MODULE(StoreModule);

void StoreModule::OnOpen() {
  StoreModuleData::DiscountFormat = Localization::GetText("Store_Discount");
  StoreModuleData::limitCountFormat = Localization::GetText("Store_LimitCount");
}

void StoreModule::OnClose() {
  RemoveStoreView();
}

StoreView* StoreModule::ShowStoreView(int32_t pageIndex) {
  storeModuleData.pageIndex = pageIndex;
  storeModuleData.buyCount = 1;
  bool fresh = false;
  StoreView* view = storeView.Show(&fresh);
  if (view != nullptr) {
    // Initialize hands the grid its callback, so it runs for a new view only; an open one just
    // redraws.
    if (fresh) {
      view->Initialize();
    }
    view->UpdateView();
  }
  return view;
}

void StoreModule::RemoveStoreView() {
  storeView.Remove();
}

StoreView* StoreModule::GetStoreView() const {
  return storeView.Get();
}

// The checks all return before the bag is touched, so a refused purchase costs nothing. Their
// order picks the error: the quantity is judged before the good, so 0 of a null good answers
// ErrorNoCount, not 1.
int32_t StoreModule::SendBuyStoreItemRequest(StoreItemData* storeItemData, int32_t buyCount) {
  if (buyCount > StoreModuleData::maxBuyCount) {
    Game::ShowErrorCodeMessage(ErrorTooMany, 0);
    return ErrorTooMany;
  }
  if (buyCount <= 0) {
    Game::ShowErrorCodeMessage(ErrorNoCount, 0);
    return ErrorNoCount;
  }
  if (storeItemData == nullptr) {
    return 1;
  }
  if (!storeModuleData.CheckLimitCount(storeItemData, buyCount)) {
    Game::ShowErrorCodeMessage(ErrorLimitReached, 0);
    return ErrorLimitReached;
  }
  // 64-bit, since 10000 purchases at 300000 each make 3000000000, past the int32 range.
  const int64_t price = static_cast<int64_t>(buyCount) * storeItemData->costItemCount;
  if (DataMediator::GetNormalItemCount(storeItemData->costItemId) < price) {
    Game::ShowLackOfItemError(storeItemData->costItemId, 0);
    return Game::GetItemErrorCodeId(storeItemData->costItemId);
  }
  const int64_t gained = static_cast<int64_t>(buyCount) * storeItemData->itemCount;
  DataMediator::UpdateAddItem(storeItemData->itemId, gained);
  DataMediator::UpdateRemoveItem(storeItemData->costItemId, price);
  storeModuleData.UpdateAddLimitCount(*storeItemData, buyCount);
  // Derived from boughtCount, so it has to follow the line above.
  storeItemData->UpdateLeftBuyCount();
  // As a bag record: a typed amount shows no cell for potions, and the window would open empty.
  Game::ShowAwardList(std::vector<std::any>{
      std::make_shared<ItemData>(TypeItemData{storeItemData->itemType, storeItemData->itemId, gained})});
  if (StoreView* view = storeView.Get()) {
    view->UpdateView();
  }
  return 0;
}
