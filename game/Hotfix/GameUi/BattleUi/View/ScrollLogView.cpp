/*
 * Feeds the battle log to a recycling list view. SetData supplies the log, Initialize registers
 * ProvideItem as the row provider, and UpdateView then matches the row count to the log and
 * scrolls to its end. Initialize has to come before UpdateView, since it sets up the list that
 * UpdateView resizes.
 */
#include "game/Hotfix/GameUi/BattleUi/View/ScrollLogView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LoopListViewItem.h"
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModuleData.h"
#include "game/Hotfix/GameUi/BattleUi/View/ScrollLogItemView.h"

void ScrollLogView::Initialize() {
  if (Engine::LoopListView* list = loopListView.Get()) {
    list->InitListView(0, [this](Engine::LoopListView& view, int index) { return ProvideItem(view, index); });
  }
}

Engine::LoopListViewItem* ScrollLogView::ProvideItem(Engine::LoopListView& view, int index) {
  Engine::LoopListViewItem* item = view.NewListViewItem(LogItemTemplateName);
  // With no log, or an index outside it, the row is still returned but left unfilled.
  if (item == nullptr || mBattleModuleData == nullptr || index < 0 ||
      static_cast<size_t>(index) >= mBattleModuleData->scrollLogItemDataList.size()) {
    return item;
  }
  if (auto* row = item->gameObject().GetComponent<ScrollLogItemView>()) {
    row->SetData(mBattleModuleData->scrollLogItemDataList[static_cast<size_t>(index)]);
  }
  return item;
}

void ScrollLogView::UpdateView() {
  Engine::LoopListView* list = loopListView.Get();
  if (list == nullptr || mBattleModuleData == nullptr) {
    return;
  }
  const int count = static_cast<int>(mBattleModuleData->scrollLogItemDataList.size());
  if (list->ItemCount() != count) {
    list->SetListItemCount(count, false);
  }
  // Runs even when the count is unchanged, since the lines behind the same indexes may differ.
  list->RefreshAllShownItem();
  if (count > 0) {
    list->MovePanelToItemIndex(count - 1, 0.0F);
  }
}
