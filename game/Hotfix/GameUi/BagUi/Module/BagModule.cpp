#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"
#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

REGISTER_GAME_MODULE(BagModule);

void BagModule::OnClose() {
  RemoveBagView();
  RemoveItemTipView();
}

bool BagModule::UseItem(int32_t id, int64_t count) {
  const std::shared_ptr<ItemData> record = bagModuleData.GetFirstItemById(id);
  // Gift bags have a use button on their tip but opening one gives nothing in this game yet.
  if (!record || record->GetItemType() != ItemTable::Potion) {
    return false;
  }
  DataMediator::UpdateRemoveItem(id, count);
  GamePlayBridge::UseItem(id);
  if (BagView* view = bagView.Get()) {
    view->UpdateView();
  }
  return true;
}

BagView* BagModule::ShowBagView() {
  bool fresh = false;
  BagView* view = bagView.Show(&fresh);
  if (view != nullptr && fresh) {
    view->Initialize();
    view->UpdateView();
  }
  return view;
}

void BagModule::RemoveBagView() {
  bagView.Remove();
}

BagView* BagModule::GetBagView() const {
  return bagView.Get();
}

ItemTipView0* BagModule::ShowItemTipView(const std::shared_ptr<ItemData>& itemData) {
  ItemTipView0* view = itemTipView.Show();
  if (view != nullptr) {
    view->SetData(itemData);
    view->UpdateView();
  }
  return view;
}

void BagModule::RemoveItemTipView() {
  itemTipView.Remove();
}

ItemTipView0* BagModule::GetItemTipView() const {
  return itemTipView.Get();
}
