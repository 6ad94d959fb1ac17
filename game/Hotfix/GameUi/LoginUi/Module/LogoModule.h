#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"
#include "game/Package/PackageUi/LogoUi/LogoView.h"

// The logo sequence at launch: shows the logo screen, and when its last item has played
// removes it and hands over to the login screen.
class LogoModule : public GameModule {
public:
  // Shows LogoUi when no logo view is held, gives it the module; returns the view (null when
  // the screen could not be opened).
  LogoView* ShowLogoView();
  void RemoveLogoView();
  LogoView* GetLogoView() const { return mLogoView.Get(); }

  void OnClose() override { RemoveLogoView(); }

private:
  // The sequence is over: the login screen takes over.
  void OnLogoFinished();

  ModuleViewSlot<LogoView> mLogoView{ViewId::LogoUi}; // logoView
};
