/*
 * Keeps a layer's views as handles in the order they were added and numbers their canvases by
 * position. Adding a view and removing one both end in RearrangeSortingOrder, which also drops
 * handles whose object is gone. Until then such a handle reads null and the searches pass over it.
 */
#include "game/Package/PackageUi/Framework/UiLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Package/PackageUi/Framework/UiView.h"

void UiLayer::AddView(UiView* uiView) {
  if (uiView == nullptr) {
    return;
  }
  for (const auto& view : mViewList) {
    if (view.Get() == uiView) {
      return;
    }
  }
  mViewList.emplace_back(uiView);
  RearrangeSortingOrder();
}

UiView* UiLayer::GetView(ViewId viewId) const {
  for (const auto& handle : mViewList) {
    if (UiView* view = handle.Get(); view != nullptr && view->SelfViewId() == viewId) {
      return view;
    }
  }
  return nullptr;
}

int UiLayer::GetViewCount() const {
  int count = 0;
  for (const auto& handle : mViewList) {
    if (UiView* view = handle.Get(); view != nullptr && view->gameObject().ActiveSelf()) {
      ++count;
    }
  }
  return count;
}

void UiLayer::RemoveView(ViewId viewId) {
  RemoveView(GetView(viewId));
}

void UiLayer::RemoveView(UiView* uiView) {
  if (uiView == nullptr) {
    return;
  }
  // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and an
  // empty list is skipped.
  for (size_t i = mViewList.size(); i-- > 0;) {
    if (mViewList[i].Get() == uiView) {
      uiView->OnRemove();
      Engine::GameObject::Destroy(&uiView->gameObject());
      mViewList.erase(mViewList.begin() + static_cast<std::ptrdiff_t>(i));
      RearrangeSortingOrder();
      return;
    }
  }
}

void UiLayer::SetLayerActive(bool active) {
  for (UiView* view : Views()) {
    if (view != nullptr) {
      view->SetActive(active);
    }
  }
}

void UiLayer::ClearLayer() {
  // Walks a copy because RemoveView erases from mViewList; null entries are ignored there.
  const auto views = Views();
  for (size_t i = views.size(); i-- > 0;) {
    RemoveView(views[i]);
  }
}

void UiLayer::OptimizeCloseLayer() {
  const auto views = Views();
  for (size_t i = views.size(); i-- > 0;) {
    // IsLarge is called on the view below, so null has to be skipped here first.
    if (views[i] == nullptr) {
      continue;
    }
    if (views[i]->IsLarge()) {
      views[i]->SetActive(false);
    } else {
      RemoveView(views[i]);
    }
  }
}

void UiLayer::RearrangeSortingOrder() {
  // Views whose object was destroyed from outside leave the list first; hidden views keep their place.
  std::erase_if(mViewList, [](const Engine::Handle<UiView>& view) { return !view; });
  // Only live handles are left now, so they are used without a check. In Dialog (400) three views
  // draw at 400, 410 and 420; once the middle one is removed, the last moves to 410.
  for (size_t i = 0; i < mViewList.size(); ++i) {
    if (Engine::Canvas* canvas = mViewList[i]->canvas.Get()) {
      canvas->sortingOrder = layerType + 10 * static_cast<int>(i);
    }
  }
}

std::vector<UiView*> UiLayer::Views() const {
  std::vector<UiView*> views;
  views.reserve(mViewList.size());
  for (const auto& handle : mViewList) {
    views.push_back(handle.Get());
  }
  return views;
}
