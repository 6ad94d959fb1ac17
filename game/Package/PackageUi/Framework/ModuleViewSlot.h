#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/Package/PackageUi/Framework/GameUi.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "game/Package/PackageUi/Framework/UiView.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

// The view a module holds, by the view contract: Show returns the held view when there is one,
// otherwise shows the id through the manager and keeps the result when it is a V (the module then
// gives it its module and data and initialises it: `fresh` tells it to). Remove closes the held
// view and forgets it. The handle reads null once the view's object is gone. An id without a row
// and a view of another class are logged; the latter is closed again.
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
    if (manager == nullptr) {
      return nullptr;
    }
    UiView* view = manager->ShowView(mViewId);
    V* shown = dynamic_cast<V*>(view);
    // A module's view that cannot open is a content fault worth naming; a view of another class
    // would stay on screen with no module to close it, so it goes.
    if (view == nullptr && UiConfigManger::GetConfig(mViewId) == nullptr) {
      Engine::Log::ErrorF("view {} has no row in the view table; it does not open",
                          static_cast<int32_t>(mViewId));
    } else if (view != nullptr && shown == nullptr) {
      Engine::Log::ErrorF("{}: the template's view is not the class its module expects; it does not open",
                          view->GetUiConfig() ? view->GetUiConfig()->pathFilename : std::string());
      manager->RemoveView(mViewId);
    }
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
