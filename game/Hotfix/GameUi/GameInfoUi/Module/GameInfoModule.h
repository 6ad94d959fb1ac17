/*
 * Holds the overlay's counters and the slot for its view. The view only points at the counters, so
 * they keep their values when it is removed and shown again, and closing the module removes the
 * view.
 */
#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/GameInfoUi/Module/GameInfoModuleData.h"
#include "game/Hotfix/GameUi/GameInfoUi/View/GameInfoView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

// The game information overlay (view GameInfoUi): frame rate, lag and ping read-outs.
class GameInfoModule : public GameModule {
public:
  void OnClose() override { RemoveGameInfoView(); }

  GameInfoView* ShowGameInfoView();
  void RemoveGameInfoView() { mGameInfoView.Remove(); }
  GameInfoView* GetGameInfoView() const { return mGameInfoView.Get(); }

  GameInfoModuleData gameInfoModuleData;

private:
  ModuleViewSlot<GameInfoView> mGameInfoView{ViewId::GameInfoUi};
};
