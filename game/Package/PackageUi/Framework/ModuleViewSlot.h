#pragma once

#include "engine/core/Handle.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

// The view a module holds, by the view contract: Show returns the held view when there is one,
// otherwise shows the id through the manager and keeps the result when it is a V (the module then
// gives it its module and data and initialises it: `fresh` tells it to). Remove closes the held
// view and forgets it. The handle reads null once the view's object is gone.
template <class V> class ModuleViewSlot {
public:
  explicit ModuleViewSlot(ViewId viewId) : mViewId(viewId) {}

  // The held or newly shown view, or null; `fresh` is set when it was not held before.
  V* Show(bool* fresh = nullptr) {
    if (fresh != nullptr) {
      *fresh = false;
    }
    if (V* held = mView.Get()) {
      return held;
    }
    GameUi* manager = GameUi::Instance();
    V* shown = manager != nullptr ? dynamic_cast<V*>(manager->ShowView(mViewId)) : nullptr;
    mView = shown;
    if (fresh != nullptr) {
      *fresh = shown != nullptr;
    }
    return shown;
  }
  void Remove() {
    if (V* held = mView.Get()) {
      held->RemoveSelf();
    }
    mView = nullptr;
  }
  V* Get() const { return mView.Get(); }
  ViewId GetViewId() const { return mViewId; }

private:
  ViewId mViewId;
  Engine::Handle<V> mView;
};
