#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvents.h"

namespace Engine {
class Text;
} // namespace Engine
class CostItemView0;
class TransferModule;
class TransferModuleData;
struct TransferSceneItemData;

// A destination cell: the scene's name, the price (the item's icon and the bag's count against the
// price, red when short) and, while the hero's level is below the scene's, the level it opens at.
// A tap chooses it.
class TransferSceneItemView : public Engine::Component, public Engine::IPointerClickHandler {
public:
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<CostItemView0> costItemView0; // the price: its item's icon and "held/price"
  Engine::Handle<Engine::Text> openLevelText;

  TransferModule* mTransferModule = nullptr;
  TransferModuleData* mTransferModuleData = nullptr;
  const TransferSceneItemData* mTransferSceneItemData = nullptr;

  void Initialize();
  void OnPointerClick(const Engine::PointerEventData& data) override;

  std::string TypeName() const override { return "TransferSceneItemView"; }
};

// The transfer screen's template types, and the town character's way to open the screen.
void RegisterTransferUiComponents();
