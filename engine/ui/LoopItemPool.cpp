/*
 * Supplies cells by template name, reusing waiting ones before building more. Take activates a
 * cell and Give deactivates it and stores it under the name Take gave it.
 */
#include "engine/ui/LoopItemPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefab/Instantiate.h"
#include "engine/ui/LoopListViewItem.h"

namespace Engine {

void LoopItemPool::AddTemplate(const std::string& name, std::shared_ptr<const Prefab> prefab) {
  if (!prefab) {
    Log::ErrorF("recycling view: the template \"{}\" has no prefab; its cells cannot be made", name);
    return;
  }
  // The builder holds its own shared pointer, so the prefab lives as long as the template.
  mTemplates[name] = [prefab](GameObject& parent) { return Instantiate(*prefab, &parent); };
}

void LoopItemPool::AddTemplate(const std::string& name, Builder builder) {
  mTemplates[name] = std::move(builder);
}

LoopListViewItem* LoopItemPool::Take(const std::string& name, GameObject& parent) {
  // Waiting cells are taken from the back; those destroyed meanwhile are dropped. A reused cell is
  // not moved to `parent`, which matters only when building.
  auto& waiting = mWaiting[name];
  while (!waiting.empty()) {
    LoopListViewItem* item = waiting.back().Get();
    waiting.pop_back();
    if (item != nullptr && !item->IsDestroying()) {
      item->gameObject().SetActive(true);
      return item;
    }
  }
  auto found = mTemplates.find(name);
  if (found == mTemplates.end()) {
    Log::ErrorF("recycling view: no cell template named \"{}\"; add it to the view's templates", name);
    return nullptr;
  }
  GameObject* object = found->second(parent);
  if (object == nullptr) {
    return nullptr;
  }
  if (object->GetRectTransform() == nullptr) {
    object->AddRectTransform();
  }
  auto* item = object->GetComponent<LoopListViewItem>();
  if (item == nullptr) {
    item = object->AddComponent<LoopListViewItem>();
  }
  // Give files the cell under this name, so changing it would send the cell to another template's
  // list.
  item->itemPrefabName = name;
  object->SetActive(true);
  ++mCreated;
  return item;
}

void LoopItemPool::Give(LoopListViewItem& item) {
  // No item has index -1, so a waiting cell cannot match one.
  item.itemIndex = -1;
  item.gameObject().SetActive(false);
  mWaiting[item.itemPrefabName].emplace_back(&item);
}

size_t LoopItemPool::WaitingCount(const std::string& name) const {
  auto found = mWaiting.find(name);
  return found != mWaiting.end() ? found->second.size() : 0;
}

} // namespace Engine
