#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

class TransferView;
struct TransferSceneItemData;

// The transfer screen: the scenes the hero can travel to directly, each with its price and the
// level it opens at. Opened by tapping the transfer character of the town.
class TransferModule : public GameModule {
public:
  void OnOpen() override;
  void OnClose() override;

  TransferView* ShowTransferView();
  void RemoveTransferView();
  TransferView* GetTransferView() const { return transferView.Get(); }

  // A destination was chosen: without enough of the price item it shows that shortage (and the
  // hero stays); otherwise the game mode makes the journey and the screen closes.
  void ChooseScene(const TransferSceneItemData& itemData);

  TransferModuleData mTransferModuleData;
  ModuleViewSlot<TransferView> transferView{ViewId::TransferUi};
};
