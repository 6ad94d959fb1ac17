#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GamePlay/Bridge/GamePlayBridge.h"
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
  return true;
}
