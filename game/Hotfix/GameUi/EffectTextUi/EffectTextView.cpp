/*
 * Turns a request for a floating text into a showing item. The text's table row gives an asset
 * path, a pooled item for that path is reused or a new one instantiated under this layer, and the
 * item is then filled, started and listed as showing. RecycleEffectTextItemView moves it from that
 * list back to the pool under the same path. Awake makes this view the single instance and the
 * presenter that fighters' texts reach.
 */
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "game/Hotfix/GameDocument/Table/EffectTextTable.h"
#include "game/Hotfix/GamePlay/Actor/Actor.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GameUi/EffectTextUi/EffectTextItemView.h"

#include <algorithm>

EffectTextView* EffectTextView::instance() {
  return Engine::SingleInstance<EffectTextView>::Get();
}

void EffectTextView::Awake() {
  Engine::SingleInstance<EffectTextView>::Register(this);
  mEffectTextItemViewCache.SetItemLimitCount(ItemViewCacheLimit);
  EffectTextComponent::SetPresenter(this);
}

void EffectTextView::OnDestroy() {
  // The presenter is touched only when Release succeeds, and then only if it is still this view,
  // so another presenter installed since Awake stays in place.
  if (Engine::SingleInstance<EffectTextView>::Release(this)) {
    if (EffectTextComponent::GetPresenter() == this) {
      EffectTextComponent::SetPresenter(nullptr);
    }
  }
}

void EffectTextView::SetItemPrefab(const std::string& path, std::shared_ptr<const Engine::Prefab> prefab) {
  // Replaces a template already held for the path. Items pooled under that path are still handed
  // out before the new template is used.
  mPrefabs[path] = std::move(prefab);
}

void EffectTextView::ShowText(Actor& actor, const EffectTextItemData& data) {
  Engine::GameObject* anchor =
      actor.modelComponent != nullptr ? actor.modelComponent->GetModelObject() : nullptr;
  ShowText(data, anchor);
}

EffectTextItemView* EffectTextView::TakeItemView(const std::string& path) {
  // Pooled items may have gone with their layer's children; those entries read null and are skipped.
  while (mEffectTextItemViewCache.ContainsItem(std::string_view(path))) {
    // If two dead entries come up before a live one, the third pass returns the live item; if all
    // are dead, the loop ends and a new item is made below.
    if (EffectTextItemView* view = mEffectTextItemViewCache.GetItem(std::string_view(path)).Get()) {
      return view;
    }
  }
  auto found = mPrefabs.find(path);
  std::shared_ptr<const Engine::Prefab> prefab;
  if (found != mPrefabs.end()) {
    prefab = found->second;
  } else {
    prefab = Engine::Prefab::Load(path);
    // A failed load is not stored, so the next text with this path tries again; a successful one
    // is kept and loaded once.
    if (prefab == nullptr) {
      return nullptr;
    }
    mPrefabs.emplace(path, prefab);
  }
  Engine::GameObject* object = Engine::Instantiate(*prefab, &gameObject());
  if (object == nullptr) {
    return nullptr;
  }
  auto* view = object->GetComponent<EffectTextItemView>();
  if (view == nullptr) {
    Engine::Log::ErrorF("floating text {}: the prefab has no EffectTextItemView; add one to its root", path);
    // view is null on this branch, so the caller gets null and never sees the destroyed object.
    Engine::GameObject::Destroy(object);
  }
  return view;
}

EffectTextItemView* EffectTextView::ShowText(const EffectTextItemData& data, Engine::GameObject* anchor) {
  // EffectText row: PathFileName, the asset of the item that shows the text.
  const auto row = EffectTextTable::instance().GetEntry(data.id);
  if (row == nullptr) {
    return nullptr;
  }
  EffectTextItemView* view = TakeItemView(row->pathFileName);
  if (view == nullptr) {
    return nullptr;
  }
  // Path and layer are set before SetData and Initialize, so the item knows where to return as
  // soon as its rise starts. The path must stay unchanged while it shows, since recycling uses it
  // as the pool key.
  view->pathFileName = row->pathFileName;
  view->effectTextView = this;
  view->SetData(data, anchor);
  view->Initialize();
  mEffectTextItemViewList.emplace_back(view);
  return view;
}

void EffectTextView::RecycleEffectTextItemView(EffectTextItemView* view) {
  if (view == nullptr) {
    return;
  }
  // Leaves the showing list before entering the pool, so ShowingCount does not count an item that
  // is waiting for reuse. Nothing is erased if the view is not listed.
  std::erase_if(mEffectTextItemViewList,
                [view](const Engine::Handle<EffectTextItemView>& listed) { return listed.Get() == view; });
  mEffectTextItemViewCache.RecycleItem(view->pathFileName, Engine::Handle<EffectTextItemView>(view));
}

void EffectTextView::Destroy() {
  // Handles whose item has already gone read null and are passed over.
  for (const auto& listed : mEffectTextItemViewList) {
    if (EffectTextItemView* view = listed.Get()) {
      Engine::GameObject::Destroy(&view->gameObject());
    }
  }
  mEffectTextItemViewList.clear();
  mEffectTextItemViewCache.ClearItem();
}
