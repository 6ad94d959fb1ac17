/*
 * Drives the destination grid of the transfer screen. The module sets both pointers, then calls
 * Initialize once on a new view and UpdateView on each showing. The grid asks ProvideItem for its
 * cells, and each cell gets the module, the data and its own destination.
 */
#include "game/Hotfix/GameUi/TransferUi/View/TransferView.h"

#include "engine/core/GameObject.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/GameUi/TransferUi/Module/TransferModule.h"
#include "game/Hotfix/GameUi/TransferUi/View/TransferSceneItemView.h"
#include "game/Hotfix/Miscellaneous/Game.h"

std::string TransferView::MissingFields() const {
  return MissingFieldNames(
      {{"loopGridView", loopGridView.Get() != nullptr}, {"closeButton", closeButton.Get() != nullptr}});
}

void TransferView::Start() {
  if (Engine::Button* button = closeButton.Get()) {
    // The module pointer is read at the click, not here, so the listener does not depend on it
    // being set before Start.
    button->onClick.AddListener([this] {
      Game::PlaySound("Close");
      if (mTransferModule != nullptr) {
        mTransferModule->RemoveTransferView();
      }
    });
  }
}

void TransferView::Initialize() {
  if (Engine::LoopGridView* grid = loopGridView.Get()) {
    // The grid starts with 0 items; UpdateView sets the real count once the data is known.
    grid->InitGridView(
        0, [this](Engine::LoopGridView& view, int index, int, int) { return ProvideItem(view, index); });
  }
  Game::PlaySound("CartoonPop");
}

void TransferView::UpdateView() {
  Engine::LoopGridView* grid = loopGridView.Get();
  if (grid == nullptr || mTransferModuleData == nullptr) {
    return;
  }
  const int count = static_cast<int>(mTransferModuleData->transferSceneItemDataList.size());
  // The count is set only when it differs; the refresh below then refills the visible cells even
  // if the count stayed the same.
  if (grid->ItemCount() != count) {
    grid->SetListItemCount(count);
  }
  grid->RefreshAllShownItem();
}

Engine::LoopListViewItem* TransferView::ProvideItem(Engine::LoopGridView& grid, int index) {
  if (mTransferModuleData == nullptr || index < 0 ||
      index >= static_cast<int>(mTransferModuleData->transferSceneItemDataList.size())) {
    return nullptr;
  }
  Engine::LoopListViewItem* cell = grid.NewListViewItem(SceneItemTemplate);
  if (cell == nullptr) {
    return nullptr;
  }
  if (auto* item = cell->gameObject().GetComponent<TransferSceneItemView>()) {
    item->mTransferModule = mTransferModule;
    item->mTransferModuleData = mTransferModuleData;
    // The cell keeps a pointer into the module's vector. It holds until
    // TransferModuleData::Initialize rebuilds the list, after which cells must be filled again
    // before use.
    item->mTransferSceneItemData =
        &mTransferModuleData->transferSceneItemDataList[static_cast<size_t>(index)];
    item->Initialize();
  }
  return cell;
}
