#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/LoadingUi/View/ColorLoadingView.h"
#include "game/Hotfix/GameUi/LoadingUi/View/LoadingView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

// Opens and closes the two loading screens: the progress screen of a scene change and the
// colour cover.
class LoadingModule : public GameModule {
public:
  LoadingModule() { isPersistent = true; } // scene changes need it whatever else closes

  void OnClose() override;

  // Shows LoadingUi with its fill at 0; null when the view does not open.
  LoadingView* ShowLoadingView();
  void RemoveLoadingView() { mLoadingView.Remove(); }
  LoadingView* GetLoadingView() const { return mLoadingView.Get(); }

  ColorLoadingView* ShowColorLoadingView();
  void RemoveColorLoadingView() { mColorLoadingView.Remove(); }
  ColorLoadingView* GetColorLoadingView() const { return mColorLoadingView.Get(); }

private:
  ModuleViewSlot<LoadingView> mLoadingView{ViewId::LoadingUi};
  ModuleViewSlot<ColorLoadingView> mColorLoadingView{ViewId::ColorLoadingUi};
};
