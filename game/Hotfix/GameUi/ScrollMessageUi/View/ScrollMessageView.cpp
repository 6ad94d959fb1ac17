/*
 * Shows notices one at a time, reusing their objects. A notice comes from the module through the
 * callbacks plugged in by Awake; ShowScrollMessage starts it or queues it behind the running one.
 * StartMessage takes an item from the cache or makes one, and the item calls OnMessageFinished at
 * its end, which starts the next or hides the background. mShowing stays true from the first
 * notice until the queue has run dry.
 */
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageView.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/prefab/Instantiate.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModule.h"

#include <algorithm>

Engine::Handle<ScrollMessageView> ScrollMessageView::instance;

ScrollMessageView* ScrollMessageView::Create(Engine::GameObject& interfaceRoot) {
  const std::shared_ptr<const Engine::Prefab> prefab = Engine::Prefab::Load(TemplatePath);
  if (prefab == nullptr) {
    return nullptr; // logged by the loader with the path
  }
  Engine::GameObject* object = Engine::Instantiate(*prefab, &interfaceRoot);
  auto* view = object != nullptr ? object->GetComponent<ScrollMessageView>() : nullptr;
  if (view == nullptr) {
    Engine::Log::ErrorF("{}: the template has no ScrollMessageView", TemplatePath);
  }
  return view;
}

void ScrollMessageView::Awake() {
  instance = this;
  // The callbacks live in a static of the module and can outlast this object, so they hold a
  // handle and check it on each call.
  Engine::Handle<ScrollMessageView> self = this;
  ScrollMessageModule::SetLine({[self](const std::string& message, int32_t count) {
                                  if (ScrollMessageView* view = self.Get()) {
                                    view->ShowScrollMessage(message, count);
                                  }
                                },
                                [self] {
                                  if (ScrollMessageView* view = self.Get()) {
                                    view->Clear();
                                  }
                                }});
}

void ScrollMessageView::Start() {
  if (const Engine::RectTransform* rect = gameObject().GetRectTransform()) {
    mWidth = rect->Size().x;
  }
  // Awake may already have been handed waiting notices by the module, so a notice can be showing
  // by now and its background must stay.
  if (!mShowing) {
    ShowBackground(false);
  }
}

void ScrollMessageView::OnDestroy() {
  // A line that has since been replaced by a newer one must not unplug its successor.
  if (instance.Get() == this) {
    instance = nullptr;
    ScrollMessageModule::SetLine({});
  }
}

void ScrollMessageView::ShowBackground(bool shown) {
  if (Engine::Image* image = background.Get()) {
    image->gameObject().SetActive(shown);
  }
}

void ScrollMessageView::ShowScrollMessage(const std::string& message, int32_t count) {
  if (mShowing) {
    mWaitingQueue.push_back({message, count});
    return;
  }
  mShowing = true;
  ShowBackground(true);
  StartMessage({message, count});
}

ScrollMessageItemView* ScrollMessageView::TakeItem() {
  if (ScrollMessageItemView* pooled = mItemCache.GetItem().Get()) {
    return pooled;
  }
  if (mItemPrefab == nullptr && !itemPrefabPath.empty()) {
    mItemPrefab = Engine::Prefab::Load(itemPrefabPath);
  }
  if (mItemPrefab == nullptr) {
    return nullptr; // no template: nothing is shown
  }
  Engine::GameObject* parent = messageParent.Get() != nullptr ? messageParent.Get() : &gameObject();
  Engine::GameObject* object = Engine::Instantiate(*mItemPrefab, parent);
  auto* item = object != nullptr ? object->GetComponent<ScrollMessageItemView>() : nullptr;
  if (object != nullptr && item == nullptr) {
    Engine::Log::ErrorF("{}: the notice template has no ScrollMessageItemView", itemPrefabPath);
    // Without its component the copy could never run or be recycled, so it is removed at once.
    Engine::GameObject::Destroy(object);
  }
  return item;
}

void ScrollMessageView::StartMessage(ScrollMessageItemData data) {
  ScrollMessageItemView* item = TakeItem();
  // The waiting notices would need the same template, so they are dropped too, and the line
  // returns to idle so that a later notice tries again.
  if (item == nullptr) {
    mShowing = false;
    ShowBackground(false);
    mWaitingQueue.clear();
    return;
  }
  mRunning.emplace_back(item);
  item->Begin(*this, std::move(data), mWidth);
}

void ScrollMessageView::OnMessageFinished(ScrollMessageItemView* item) {
  // Handles whose object is gone are swept out in the same pass.
  std::erase_if(mRunning, [item](const auto& held) { return held.Get() == item || !held; });
  // Recycled before the next notice starts, so that StartMessage can take this same item again
  // instead of making another.
  mItemCache.RecycleItem(Engine::Handle<ScrollMessageItemView>(item));
  if (!mWaitingQueue.empty()) {
    ScrollMessageItemData next = std::move(mWaitingQueue.front());
    mWaitingQueue.pop_front();
    StartMessage(std::move(next));
    return;
  }
  mShowing = false;
  ShowBackground(false);
}

void ScrollMessageView::Clear() {
  // The queue must be emptied first: stopping an item calls OnMessageFinished, which would
  // otherwise start the next waiting notice.
  mWaitingQueue.clear();
  // A copy, because OnMessageFinished erases from mRunning while this loop is going.
  const std::vector<Engine::Handle<ScrollMessageItemView>> running = mRunning;
  for (const auto& held : running) {
    if (ScrollMessageItemView* item = held.Get()) {
      item->StopMessage();
    }
  }
}

std::vector<ScrollMessageItemView*> ScrollMessageView::RunningMessages() const {
  std::vector<ScrollMessageItemView*> items;
  for (const auto& held : mRunning) {
    if (ScrollMessageItemView* item = held.Get()) {
      items.push_back(item);
    }
  }
  return items;
}
