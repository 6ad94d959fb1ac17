/*
 * Draws the bag as a grid of cells, while the item lists and the page number stay in the bag
 * module's data. Initialize gives the grid its cell callback, UpdateView rebuilds the pages and
 * passes on the current page's size, and OnGetBagItemByIndex fills a cell on request. The size and
 * the cells both come from CurrentPage, so a page button only has to change pageIndex and refresh.
 */
#include "game/Hotfix/GameUi/BagUi/View/BagView.h"

#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/BagUi/Module/BagModule.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

namespace {
BagModule* TheBagModule() {
  return GameModuleManager::Instance().GetModule<BagModule>();
}
} // namespace

void BagView::OnCreate() {
  UiView::OnCreate();
  for (size_t index = 0; index < pageButtonArray.size(); ++index) {
    if (Engine::Button* button = pageButtonArray[index].Get()) {
      button->onClick.AddListener([this, index] { OnClickPageButton(static_cast<int>(index)); });
    }
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

// Points at a list inside the module's data, not at a copy, and is fetched anew for each use
// because pageIndex may have changed. Any page number other than 1 or 2 falls back to all visible
// items.
const std::vector<std::shared_ptr<ItemData>>* BagView::CurrentPage() const {
  BagModule* module = TheBagModule();
  if (module == nullptr) {
    return nullptr;
  }
  BagModuleData& data = module->bagModuleData;
  switch (data.pageIndex) {
  case 1: return &data.potionItemDataList;
  case 2: return &data.miscItemDataList;
  default: return &data.visibleItemDataList;
  }
}

void BagView::Initialize() {
  if (BagModule* module = TheBagModule()) {
    module->bagModuleData.UpdateData();
    module->bagModuleData.pageIndex = 0;
  }
  if (Engine::LoopGridView* grid = loopGridView.Get()) {
    // The grid starts with no cells; UpdateView sets the real count. The callback captures this
    // view, so the view must live as long as the grid can call it.
    grid->InitGridView(0, [this](Engine::LoopGridView& view, int index, int, int) {
      return OnGetBagItemByIndex(view, index);
    });
  }
}

void BagView::UpdateView() {
  BagModule* module = TheBagModule();
  if (module == nullptr) {
    return;
  }
  // The pages are rebuilt on every refresh: counts change while the bag is open.
  module->bagModuleData.UpdateData();
  if (PageButtonGroup* group = pageButtonGroup.Get()) {
    group->SetPage(module->bagModuleData.pageIndex);
  }
  const std::vector<std::shared_ptr<ItemData>>* page = CurrentPage();
  if (Engine::LoopGridView* grid = loopGridView.Get()) {
    const int count = page != nullptr ? static_cast<int>(page->size()) : 0;
    // Two pages may have the same length, say 5 potions and 5 other items. The count then stays as
    // it is, and the refresh below is what puts the new page's records into the cells.
    if (grid->ItemCount() != count) {
      grid->SetListItemCount(count);
    }
    grid->RefreshAllShownItem();
  }
}

Engine::LoopListViewItem* BagView::OnGetBagItemByIndex(Engine::LoopGridView& gridView, int index) {
  const std::vector<std::shared_ptr<ItemData>>* page = CurrentPage();
  // An index outside the current page gets no cell: with 5 records, 0 to 4 are valid.
  if (page == nullptr || index < 0 || index >= static_cast<int>(page->size())) {
    return nullptr;
  }
  Engine::LoopListViewItem* cell = gridView.NewListViewItem(itemPrefabName);
  auto* view = cell != nullptr ? cell->gameObject().GetComponent<BagItemView0>() : nullptr;
  if (view != nullptr) {
    view->SetData((*page)[static_cast<size_t>(index)]);
    // A reused cell keeps its listener: one per cell, set when it is first filled.
    if (view->onClickEvent.ListenerCount() == 0) {
      view->onClickEvent.AddListener(
          [](const std::shared_ptr<ItemData>& itemData) { DataMediator::ShowItemTip(itemData); });
    }
    view->Initialize();
    view->UpdateView();
  }
  return cell;
}

void BagView::OnClickPageButton(int index) {
  BagModule* module = TheBagModule();
  if (module == nullptr || module->bagModuleData.pageIndex == index) {
    return;
  }
  module->bagModuleData.pageIndex = index;
  UpdateView();
}

void BagView::OnClickCloseButton() {
  if (BagModule* module = TheBagModule()) {
    module->RemoveBagView();
  }
  Game::PlaySound("Close");
}
