/*
 * Opens the overlay through its slot and connects a newly made view to the module's counters.
 */
#include "game/Hotfix/GameUi/GameInfoUi/Module/GameInfoModule.h"

#include "game/Hotfix/Core/GameModuleManager.h"

REGISTER_GAME_MODULE(GameInfoModule);

GameInfoView* GameInfoModule::ShowGameInfoView() {
  bool fresh = false;
  GameInfoView* view = mGameInfoView.Show(&fresh);
  if (view != nullptr && fresh) {
    // The counters go in first because UpdateView reads the lag from them and would write 0
    // without them.
    view->SetModuleData(&gameInfoModuleData);
    view->UpdateView();
  }
  return view;
}
