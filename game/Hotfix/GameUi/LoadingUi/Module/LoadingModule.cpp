/*
 * Opens the two loading views through their slots and removes both on close; the progress view
 * starts from an empty fill each time it is shown.
 */
#include "game/Hotfix/GameUi/LoadingUi/Module/LoadingModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(LoadingModule);

void LoadingModule::OnClose() {
  RemoveLoadingView();
  RemoveColorLoadingView();
}

LoadingView* LoadingModule::ShowLoadingView() {
  LoadingView* view = mLoadingView.Show();
  if (view != nullptr) {
    view->SetProgressValue(0.0F);
  }
  return view;
}

ColorLoadingView* LoadingModule::ShowColorLoadingView() {
  return mColorLoadingView.Show();
}
