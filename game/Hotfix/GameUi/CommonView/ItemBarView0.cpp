/*
 * Keeps a label in step with the bag's count of one item. Start writes the first value from
 * DataMediator; after that, the change event brings each new count with it, so no further lookup
 * is needed. Both paths end in WriteCount, which picks the format.
 */
#include "game/Hotfix/GameUi/CommonView/ItemBarView0.h"

#include "engine/core/GameObject.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"

ItemBarView0::ItemBarView0()
    : mItemChangedHandler(EventHandler<int32_t, int32_t, int64_t>::Owned(
          this, [this](int32_t type, int32_t id, int64_t count) { OnTypeItemChanged(type, id, count); })) {}

void ItemBarView0::Awake() {
  // Add and Remove are given the same handler member, so the subscription made here is the one
  // OnDestroy ends.
  GameEvent::OnTypeItemChangedEvent.Add(mItemChangedHandler);
}

void ItemBarView0::OnDestroy() {
  GameEvent::OnTypeItemChangedEvent.Remove(mItemChangedHandler);
}

void ItemBarView0::Start() {
  UpdateView();
}

void ItemBarView0::UpdateView() {
  WriteCount(DataMediator::GetNormalItemCount(itemId));
}

void ItemBarView0::OnTypeItemChanged(int32_t type, int32_t id, int64_t count) {
  // The event covers other items too, so both type and id must match.
  if (type == ItemTable::Normal && id == itemId) {
    WriteCount(count);
  }
}

void ItemBarView0::WriteCount(int64_t count) {
  Engine::Text* text = countText.Get();
  if (text == nullptr) {
    return;
  }
  // A limit of 0 still counts as a limit: 5 held gives "5/0". SetMaxCount only stores the limit,
  // so it shows with the next write.
  text->SetText(maxCount < 0 ? Game::GetScaledCountString(count)
                             : std::to_string(count) + "/" + std::to_string(maxCount));
}

Engine::Vector3 ItemBarView0::GetIconPosition() const {
  const Engine::RawImage* icon = iconRawImage.Get();
  return icon != nullptr ? icon->gameObject().transform().Position() : Engine::Vector3{};
}

void ItemBarGroupView0::UpdateView() {
  for (const Engine::Handle<ItemBarView0>& bar : itemBarViewArray) {
    if (ItemBarView0* view = bar.Get()) {
      view->UpdateView();
    }
  }
}
