/*
 * Plays the logo view and then hands over to the login screen. The end of the sequence and a
 * failure to open the view both lead to OnLogoFinished, so launch goes on either way.
 */
#include "game/Hotfix/GameUi/LoginUi/Module/LogoModule.h"

#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/LoginUi/Module/LoginModule.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

REGISTER_GAME_MODULE(LogoModule);

LogoView* LogoModule::ShowLogoView() {
  bool fresh = false;
  LogoView* view = mLogoView.Show(&fresh);
  if (view == nullptr) {
    Engine::Log::Error("LogoModule: the logo screen could not be opened; the login screen comes at once");
    OnLogoFinished();
    return nullptr;
  }
  if (fresh) {
    view->onSequenceFinished = [this] { OnLogoFinished(); };
  }
  return view;
}

void LogoModule::RemoveLogoView() {
  if (LogoView* view = mLogoView.Get()) {
    // Cleared before the removal, so that the outgoing view can no longer call back into this
    // module.
    view->onSequenceFinished = nullptr;
  }
  mLogoView.Remove();
}

void LogoModule::OnLogoFinished() {
  // The logo goes first, then listeners hear that it has finished, and the login screen opens
  // last.
  RemoveLogoView();
  GameEvent::TriggerPlayLogoFinishedEvent();
  GameModuleManager::Instance().GetOpenModule<LoginModule>()->ShowLoginView();
}
