/*
 * Draws one cell of the store's grid and turns a click on it into a selection. The cell stores a
 * page id and a good id, and looks the good up afresh for each redraw or click, so it holds no
 * pointer that a reload of the store data could leave dangling. StoreView calls SetData and then
 * UpdateView.
 */
#include "game/Hotfix/GameUi/StoreUi/View/StoreItemView0.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

void StoreItemView0::SetData(int32_t storePageId, int32_t storeItemId) {
  mStorePageId = storePageId;
  mStoreItemId = storeItemId;
}

// Null without a store module, or when the page or the good is not listed; UpdateView and
// OnPointerClick then do nothing.
StoreItemData* StoreItemView0::GetData() const {
  StoreModule* module = GameModuleManager::Instance().GetModule<StoreModule>();
  return module != nullptr ? module->storeModuleData.GetStoreItemData(mStorePageId, mStoreItemId) : nullptr;
}

void StoreItemView0::UpdateView() {
  const StoreItemData* good = GetData();
  if (good == nullptr) {
    return;
  }
  // Potions are the store's first page: any goods with an Item row show their picture and name,
  // not only the Normal and Equipment types.
  const std::shared_ptr<const ItemTableEntry> item = ItemTable::instance().GetEntry(good->itemId);
  if (!item) {
    return; // the cell keeps what it showed
  }
  if (CommonItemView0* display = commonItemView.Get()) {
    display->SetData2(std::make_shared<ItemData>(0, good->itemId, good->itemCount));
    display->Initialize();
    display->UpdateView();
  }
  if (Engine::Text* text = nameText.Get()) {
    text->SetText(item->name);
  }
  if (CostItemView0* cost = costItemView.Get()) {
    cost->SetIcon(good->costItemId);
    // Compares the amount held with the price of a single purchase, whatever quantity is chosen on
    // the screen.
    cost->SetCount0(DataMediator::GetNormalItemCount(good->costItemId), good->costItemCount);
  }
  if (Engine::GameObject* selected = selectedObject.Get()) {
    selected->SetActive(good->selected);
  }
  if (Engine::Text* text = limitText.Get()) {
    const bool limited = good->GetLimitType() == StoreItemData::LimitTotal;
    // Switched both ways, because SetData can give the cell another good. With a limit of 5 and 2
    // bought, the text below gets 3.
    text->gameObject().SetActive(limited);
    if (limited) {
      text->SetText(Game::Format(StoreModuleData::limitCountFormat, good->leftBuyCount));
    }
  }
}

void StoreItemView0::OnPointerClick(const Engine::PointerEventData& /*data*/) {
  StoreModule* module = GameModuleManager::Instance().GetModule<StoreModule>();
  StoreItemData* good = GetData();
  if (module == nullptr || good == nullptr || good->storePageData == nullptr) {
    return;
  }
  good->storePageData->SetSelectedStoreItemData(mStoreItemId);
  module->storeModuleData.buyCount = 1; // a new choice starts again from one
  Game::PlaySound("Button");
  // The whole screen redraws, as another cell loses its highlight and the chosen good's details
  // change too.
  if (StoreView* view = module->GetStoreView()) {
    view->UpdateView();
  }
}
