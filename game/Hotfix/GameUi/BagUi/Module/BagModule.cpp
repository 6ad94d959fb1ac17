/*
 * Carries out the player's actions on the bag and manages its two windows. Using a potion or
 * opening a gift bag checks the record first, then changes the items through DataMediator or the
 * bag data, and last refreshes the bag screen if it is open. The screen and the tip live in view
 * slots and are removed when the module closes.
 */
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
#include "game/Hotfix/GameUi/BagUi/Module/GiftBagContent.h"
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"
#include "game/Hotfix/GameUi/BagUi/View/ItemTipView0.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

#include <any>

REGISTER_GAME_MODULE(BagModule);

void BagModule::OnClose() {
  RemoveBagView();
  RemoveItemTipView();
}

bool BagModule::UseItem(int32_t id, int64_t count) {
  const std::shared_ptr<ItemData> record = bagModuleData.GetFirstItemById(id);
  // Gift bags are opened from their tip (OpenGiftBag), not used up like a potion.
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

bool BagModule::OpenGiftBag(int64_t uniqueId, std::optional<size_t> choice) {
  const std::shared_ptr<ItemData> record = bagModuleData.GetItemByUniqueId(uniqueId);
  if (!record || record->count < 1) {
    return false;
  }
  const int32_t type = record->GetItemType();
  if (type != ItemTable::GiftBag && type != ItemTable::OptionalGiftBag) {
    return false;
  }
  // The content is read and the choice checked before anything is taken, so a failure at either
  // step costs the player nothing.
  const std::optional<std::vector<TypeItemData>> content = GiftBagContent::Read(record->id);
  if (!content) {
    Game::ShowLocalizationText("ItemTipUi_GiftBagBroken");
    return false;
  }
  std::vector<TypeItemData> given = *content;
  if (type == ItemTable::OptionalGiftBag) {
    // The choice counts from 0: with three entries, 2 gives the last one and 3 is refused.
    if (!choice || *choice >= content->size()) {
      return false;
    }
    given = {(*content)[*choice]};
  }
  // Bags that do not stack can have several records with the same item id, so the one opened is
  // removed by its unique id. The local pointer keeps the record alive after it has left the bag.
  if (record->IsStackable()) {
    DataMediator::UpdateRemoveItem(record->id, 1);
  } else {
    bagModuleData.RemoveItemByUniqueId(uniqueId);
  }
  DataMediator::UpdateAddItem(given);
  // Records rather than typed amounts: the award window shows potions only from records.
  std::vector<std::any> awards;
  for (const TypeItemData& entry : given) {
    awards.emplace_back(std::make_shared<ItemData>(entry));
  }
  Game::ShowAwardList(awards);
  if (BagView* view = bagView.Get()) {
    view->UpdateView();
  }
  return true;
}

BagView* BagModule::ShowBagView() {
  bool fresh = false;
  BagView* view = bagView.Show(&fresh);
  // Only a newly made screen is set up; one already open is returned as it stands.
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
    // The tip is filled on each call, because an open one may still show another record.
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
