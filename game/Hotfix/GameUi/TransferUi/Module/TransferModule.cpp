#include "game/Hotfix/GameUi/TransferUi/Module/TransferModule.h"

#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GamePlay/Scene/GameWorld.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferView.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

void TransferModule::OnOpen() {
  mTransferModuleData.Initialize();
}

void TransferModule::OnClose() {
  RemoveTransferView();
}

TransferView* TransferModule::ShowTransferView() {
  bool fresh = false;
  TransferView* view = transferView.Show(&fresh);
  if (view != nullptr && fresh) {
    view->mTransferModule = this;
    view->mTransferModuleData = &mTransferModuleData;
    view->Initialize();
  }
  if (view != nullptr) {
    view->UpdateView();
  }
  return view;
}

void TransferModule::RemoveTransferView() {
  transferView.Remove();
}

void TransferModule::ChooseScene(const TransferSceneItemData& itemData) {
  if (itemData.transferTableEntry == nullptr) {
    return;
  }
  // Transfer row: Price, what the journey costs; the bag must hold that much of the item.
  const TypeItemData price = itemData.transferTableEntry->price.value_or(TypeItemData{});
  if (!DataMediator::HasEnoughItem(price.id, price.count)) {
    Game::ShowErrorCodeMessage(Game::GetItemErrorCodeId(price.id), 0);
    return;
  }
  GameWorld* world = GameWorld::Instance();
  if (world == nullptr || world->gameMode == nullptr) {
    return;
  }
  // Transfer row: DoorId, where the hero arrives. The game mode closes this screen first.
  world->gameMode->SendTransferSceneRequest(itemData.id, itemData.transferTableEntry->doorId);
}
