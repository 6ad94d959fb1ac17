/*
 * Wraps a single view slot in show, remove and get calls. Closing the module also removes the
 * view, so the view does not outlast it.
 */
#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/DebugUi/View/DebugView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

// Opens and closes the debug view (view DebugUi).
class DebugModule : public GameModule {
public:
  void OnClose() override { RemoveDebugView(); }

  DebugView* ShowDebugView() { return mDebugView.Show(); }
  void RemoveDebugView() { mDebugView.Remove(); }
  DebugView* GetDebugView() const { return mDebugView.Get(); }

private:
  ModuleViewSlot<DebugView> mDebugView{ViewId::DebugUi};
};
