/*
 * Builds the award cells from typed items or objects. Both ShowAwardList overloads turn their
 * input into entries for Show, which either makes the cells at once with a single sound or queues
 * them for Update to release one by one. Each path ends in AddCell, which records the new cell's
 * handle.
 */
#include "game/Hotfix/GameUi/AwardUi/View/AwardView.h"

#include "engine/core/Time.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/AwardUi/Module/AwardModule.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/Miscellaneous/Game.h"

#include <memory>

void AwardView::OnCreate() {
  UiView::OnCreate();
  if (Engine::Button* button = closeButton.Get()) {
    button->onClick.AddListener([this] { OnClickCloseButton(); });
  }
}

void AwardView::ShowAwardList(const std::vector<TypeItemData>& typeItemDataList, bool withAnimation) {
  // Returning here keeps an empty list from playing the sound or replacing the entries of a
  // running animation.
  if (typeItemDataList.empty()) {
    return;
  }
  std::vector<Entry> entries;
  for (const TypeItemData& item : typeItemDataList) {
    entries.push_back({item, {}});
  }
  Show(std::move(entries), withAnimation);
}

void AwardView::ShowAwardList(const std::vector<std::any>& itemObjectList, bool withAnimation) {
  std::vector<Entry> entries;
  for (const std::any& object : itemObjectList) {
    if (object.has_value()) { // null entries are skipped
      entries.push_back({std::nullopt, object});
    }
  }
  Show(std::move(entries), withAnimation);
}

void AwardView::Show(std::vector<Entry> entries, bool withAnimation) {
  if (!withAnimation) {
    Game::PlaySound("DropAmulet01");
    for (const Entry& entry : entries) {
      AddCell(entry);
    }
    return;
  }
  mPending = std::move(entries); // a running animation stops
  // A zero wait lets the next Update show the first cell without delay. Cells already made stay;
  // only entries still queued are replaced.
  mWait = 0.0F;
}

void AwardView::Update() {
  if (mPending.empty()) {
    return;
  }
  // Unscaled time keeps the cells coming while game time is slowed or stopped.
  mWait -= Engine::Time::UnscaledDeltaTime();
  if (mWait > 0.0F) {
    return;
  }
  AddCell(mPending.front());
  mPending.erase(mPending.begin());
  Game::PlaySound("DropAmulet01");
  // The wait restarts in full, with no carry-over: at 0.25 seconds and frames of 0.1, the next
  // cell comes after 0.3. One Update makes at most one cell.
  mWait = showInterval;
}

void AwardView::AddCell(const Entry& entry) {
  CommonItemView0* cell = Game::AddCommonItemPrefab(layoutContainer.Get());
  if (cell == nullptr) {
    return;
  }
  // The pointer form of any_cast gives null for another type instead of throwing, and it matches
  // only an exact shared_ptr<ItemData>.
  if (entry.typed) {
    cell->SetData1(*entry.typed);
  } else if (const auto* record = std::any_cast<std::shared_ptr<ItemData>>(&entry.object)) {
    cell->SetData2(*record);
  } else {
    cell->ClearData(); // any other object gives a hidden cell
  }
  cell->Initialize();
  cell->UpdateView();
  mCommonItemViewList.emplace_back(cell);
}

CommonItemView0* AwardView::GetItemView(size_t index) const {
  return index < mCommonItemViewList.size() ? mCommonItemViewList[index].Get() : nullptr;
}

void AwardView::DestroyItemViewList() {
  for (const Engine::Handle<CommonItemView0>& cell : mCommonItemViewList) {
    if (CommonItemView0* view = cell.Get()) {
      Engine::GameObject::Destroy(&view->gameObject());
    }
  }
  mCommonItemViewList.clear();
}

void AwardView::OnRemove() {
  mPending.clear();
}

void AwardView::OnClickCloseButton() {
  mPending.clear();
  // Removing the window may end this view's life, so the queue is cleared before it and no member
  // is touched after it.
  if (AwardModule* module = GameModuleManager::Instance().GetModule<AwardModule>()) {
    module->RemoveAwardView();
  }
  Game::PlaySound("Close");
}
