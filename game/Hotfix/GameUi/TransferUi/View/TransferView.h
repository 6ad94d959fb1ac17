#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>

namespace Engine {
class Button;
class LoopGridView;
class LoopListViewItem;
} // namespace Engine
class TransferModule;
class TransferModuleData;

// The transfer screen: a recycling grid of destinations ("SceneItem" cells) and a close button.
class TransferView : public UiView {
public:
  static inline const std::string SceneItemTemplate = "SceneItem";

  Engine::Handle<Engine::LoopGridView> loopGridView;
  Engine::Handle<Engine::Button> closeButton;

  TransferModule* mTransferModule = nullptr;         // set by the module that shows the view
  TransferModuleData* mTransferModuleData = nullptr; // the module's data

  // An empty grid with the item provider; plays "CartoonPop".
  void Initialize();
  // One cell per destination; the cells shown are filled again.
  void UpdateView();
  std::string MissingFields() const override;

  std::string TypeName() const override { return "TransferView"; }

protected:
  void Start() override;

private:
  Engine::LoopListViewItem* ProvideItem(Engine::LoopGridView& grid, int index);
};
