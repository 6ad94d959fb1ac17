/*
 * Runs the store screen: page buttons, a grid of goods, the chosen good with its quantity and
 * cost, and the buy button. The handlers change the page index or quantity in the store module's
 * data and redraw from there, so the view keeps no copy of either. UpdateView redraws everything,
 * while UpdateCurrentGood covers the chosen good alone and also brings the quantity into range.
 * Initialize has to come before the first UpdateView, as it gives the grid the callback that fills
 * its cells.
 */
#include "game/Hotfix/GameUi/StoreUi/View/StoreView.h"

#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/GameUi/RedPointUi/Module/RedPointModuleData.h"
#include "game/Hotfix/GameUi/StoreUi/Module/StoreModule.h"
#include "game/Hotfix/GameUi/StoreUi/View/StoreItemView0.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"

#include <charconv>

namespace {
StoreModule* TheStoreModule() {
  return GameModuleManager::Instance().GetModule<StoreModule>();
}
} // namespace

void StoreView::OnCreate() {
  UiView::OnCreate();
  for (size_t index = 0; index < pageButtonArray.size(); ++index) {
    if (Engine::Button* button = pageButtonArray[index].Get()) {
      // The index is captured by value, so each button keeps its own; it is the page's position in
      // storePageDataList.
      button->onClick.AddListener([this, index] { OnClickPageButton(static_cast<int>(index)); });
    }
  }
  if (Engine::Button* button = minusButton.Get()) {
    button->onClick.AddListener([this] { OnClickMinusButton(); });
  }
  if (Engine::Button* button = plusButton.Get()) {
    button->onClick.AddListener([this] { OnClickPlusButton(); });
  }
  if (Engine::InputField* field = buyCountInput.Get()) {
    field->onEndEdit.AddListener([this](const std::string& text) { OnBuyCountEdited(text); });
  }
  if (Engine::Button* button = buyButton.Get()) {
    button->onClick.AddListener([this] { OnClickBuyButton(); });
  }
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

void StoreView::Initialize() {
  Game::PlaySound("CartoonPop");
  // Looking at the store clears its once-only red point.
  DataMediator::SetOnceRedPoint(RedPointModuleData::StoreId, 0, {});
  if (Engine::LoopGridView* grid = loopGridView.Get()) {
    // Starts with 0 cells; UpdateView sets the real count from the current page.
    grid->InitGridView(0, [this](Engine::LoopGridView& view, int index, int, int) {
      return OnGetStoreItemByIndex(view, index);
    });
  }
}

void StoreView::UpdateView() {
  StoreModule* module = TheStoreModule();
  if (module == nullptr) {
    return;
  }
  const StoreModuleData& data = module->storeModuleData;
  if (PageButtonGroup* group = pageButtonGroup.Get()) {
    group->SetPage(data.pageIndex);
  }
  // Every page lists its own goods (the page buttons would mean nothing otherwise).
  const StorePageData* page = data.GetCurrentStorePageData();
  if (Engine::LoopGridView* grid = loopGridView.Get()) {
    const int count = page != nullptr ? static_cast<int>(page->storeItemDataList.size()) : 0;
    if (grid->ItemCount() != count) {
      grid->SetListItemCount(count);
    }
    // Needed even when the count stays the same: another page with as many goods, a new selection
    // or a purchase changes what the cells show.
    grid->RefreshAllShownItem();
  }
  UpdateCurrentGood();
}

void StoreView::UpdateCurrentGood() {
  StoreModuleData& data = TheStoreModule()->storeModuleData;
  const StoreItemData* good = data.GetCurrentStoreItemData();
  // With no good chosen, the details keep what they last showed and the quantity is not clamped.
  if (good == nullptr) {
    return;
  }
  const std::shared_ptr<const ItemTableEntry> item = ItemTable::instance().GetEntry(good->itemId);
  if (CommonItemView0* display = commonItemView.Get(); display != nullptr && item) {
    display->SetData2(std::make_shared<ItemData>(0, good->itemId, good->itemCount));
    display->Initialize();
    display->UpdateView();
  }
  if (Engine::Text* text = nameText.Get(); text != nullptr && item) {
    text->SetText(item->name);
  }
  // Has to precede the field and the total below, which both read buyCount. With 250 held at 100
  // each, a typed 3 becomes 2 and the total is 200.
  data.ClampBuyCount(good);
  if (Engine::InputField* field = buyCountInput.Get()) {
    field->SetText(std::to_string(data.buyCount));
  }
  const int64_t held = DataMediator::GetNormalItemCount(good->costItemId);
  if (CostItemView0* view = singleCostView.Get()) {
    view->SetIcon(good->costItemId);
    view->SetCount0(held, good->costItemCount);
  }
  if (CostItemView0* view = totalCostView.Get()) {
    view->SetIcon(good->costItemId);
    view->SetCount0(held, static_cast<int64_t>(data.buyCount) * good->costItemCount);
  }
}

// Gives the cell the ids of the good at that index and has it draw itself. An index past the
// page's goods yields null; a cell without a StoreItemView0 is still returned, just not filled.
Engine::LoopListViewItem* StoreView::OnGetStoreItemByIndex(Engine::LoopGridView& gridView, int index) {
  const StorePageData* page =
      TheStoreModule() != nullptr ? TheStoreModule()->storeModuleData.GetCurrentStorePageData() : nullptr;
  if (page == nullptr || index < 0 || index >= static_cast<int>(page->storeItemDataList.size())) {
    return nullptr;
  }
  Engine::LoopListViewItem* cell = gridView.NewListViewItem(itemPrefabName);
  auto* view = cell != nullptr ? cell->gameObject().GetComponent<StoreItemView0>() : nullptr;
  if (view != nullptr) {
    view->SetData(page->storePageId, page->storeItemDataList[static_cast<size_t>(index)]->storeItemId);
    view->UpdateView();
  }
  return cell;
}

void StoreView::OnClickPageButton(int index) {
  Game::PlaySound("Button");
  StoreModule* module = TheStoreModule();
  // A click on the page already shown keeps the quantity, and a button with no page behind it does
  // nothing beyond its sound.
  if (module == nullptr || module->storeModuleData.pageIndex == index ||
      module->storeModuleData.GetStorePageDataByIndex(index) == nullptr) {
    return;
  }
  module->storeModuleData.pageIndex = index;
  module->storeModuleData.buyCount = 1; // another page's good starts again from one
  UpdateView();
}

void StoreView::ChangeBuyCount(int delta) {
  StoreModule* module = TheStoreModule();
  if (module == nullptr) {
    return;
  }
  // May leave the range for a moment: with a good chosen, minus at 0 gives -1, which
  // UpdateCurrentGood clamps back to 0.
  module->storeModuleData.buyCount += delta;
  UpdateCurrentGood();
}

void StoreView::OnBuyCountEdited(const std::string& text) {
  StoreModule* module = TheStoreModule();
  int32_t typed = 0;
  // Parsing stops at the first character that does not fit, hence the test of end: "12a" fails it,
  // and 99999999999 fails as out of range. "-3" is accepted, then clamped to 0 for a chosen good.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  // Empty or non-numeric text is ignored (the field shows the quantity again).
  if (module != nullptr && error == std::errc() && end == text.data() + text.size()) {
    module->storeModuleData.buyCount = typed;
  }
  UpdateCurrentGood();
}

void StoreView::OnClickBuyButton() {
  StoreModule* module = TheStoreModule();
  if (module == nullptr) {
    return;
  }
  StoreModuleData& data = module->storeModuleData;
  StoreItemData* good = data.GetCurrentStoreItemData();
  // The bag can have changed since the last redraw, so the quantity is clamped again before it is
  // used.
  data.ClampBuyCount(good);
  int32_t buyCount = data.buyCount;
  if (good != nullptr && buyCount == 0) {
    // When not even one can be had, asking for one gives the player the reason (short of the
    // price item, or the limit reached) rather than "choose a quantity".
    data.buyCount = 1;
    // A trial with 1. Holding 50 at a price of 100, it drops to 0, so a request for 1 goes out and
    // reports the shortage. Holding 500 with 0 typed, and the limit not reached, it stays 1, so a
    // request for 0 goes out and answers ErrorNoCount.
    data.ClampBuyCount(good);
    buyCount = data.buyCount == 0 ? 1 : 0;
    data.buyCount = 0;
  }
  module->SendBuyStoreItemRequest(good, buyCount);
  // A purchase can lower what is still affordable, and a refused one redraws nothing by itself, so
  // the quantity is clamped and shown again here.
  UpdateCurrentGood();
}

void StoreView::OnClickCloseButton() {
  if (StoreModule* module = TheStoreModule()) {
    module->RemoveStoreView();
  }
  // Uses no member of the view, which has just been removed.
  Game::PlaySound("Close");
}
