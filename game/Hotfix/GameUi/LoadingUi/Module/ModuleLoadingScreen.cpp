/*
 * Lets the scene switcher drive the progress view without knowing the loading module: each call is
 * passed on to the view the module holds now, and setters do nothing while there is none. The
 * finish notice travels the other way, from the view's event to the listener the switcher stored.
 * Install connects both ends and also covers the first entry into the game.
 */
#include "game/Hotfix/GameUi/LoadingUi/Module/ModuleLoadingScreen.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"
#include "game/Hotfix/GameUi/LoadingUi/Module/LoadingModule.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"

namespace {

LoadingModule& Module() {
  return *GameModuleManager::Instance().GetOpenModule<LoadingModule>();
}

ModuleLoadingScreen& TheScreen() {
  // Built on first use and kept until the program ends, so the pointer given to the switcher stays
  // valid.
  static ModuleLoadingScreen screen;
  return screen;
}

// The first scene is built when the game mode opens, before any change: the loading screen
// still runs to 100 % over it.
void CoverFirstEntry() {
  if (SceneSwitcher* switcher = SceneSwitcher::Instance()) {
    switcher->CoverSceneEntry();
  }
}

} // namespace

void ModuleLoadingScreen::Install() {
  if (SceneSwitcher* switcher = SceneSwitcher::Instance()) {
    switcher->SetLoadingScreen(&TheScreen());
  }
  // Removing before adding leaves one registration however often Install runs; two would cover the
  // first entry twice.
  GameEvent::OnEnterGameEvent.Remove(&CoverFirstEntry);
  GameEvent::OnEnterGameEvent.Add(&CoverFirstEntry);
}

void ModuleLoadingScreen::ShowLoadingView() {
  Module().ShowLoadingView();
  Subscribe();
}

void ModuleLoadingScreen::RemoveLoadingView() {
  Module().RemoveLoadingView();
}

bool ModuleLoadingScreen::HasLoadingView() const {
  return Module().GetLoadingView() != nullptr;
}

void ModuleLoadingScreen::SetTargetPercent(float percent) {
  if (LoadingView* view = Module().GetLoadingView()) {
    view->SetTargetPercent(percent);
  }
}

void ModuleLoadingScreen::SetLoadingText(const std::string& text) {
  if (LoadingView* view = Module().GetLoadingView()) {
    view->SetLoadingText(text);
  }
}

void ModuleLoadingScreen::SetLoadFinishedListener(std::function<void()> listener) {
  mListener = std::move(listener);
  // Works in either order: without a view this returns at once, and ShowLoadingView subscribes
  // later.
  Subscribe();
}

void ModuleLoadingScreen::Subscribe() {
  LoadingView* view = Module().GetLoadingView();
  if (view == nullptr) {
    return;
  }
  if (mSubscribedView.Get() == view) {
    return; // one subscription per view: it reads the listener of the moment
  }
  mSubscribedView = view;
  view->OnLoadFinishedEvent.AddListener([this] {
    if (mListener) {
      // The copy also keeps the running function alive if it sets a new listener, which would
      // destroy the one held in mListener.
      const std::function<void()> listener = mListener; // the listener may close the view
      listener();
    }
  });
}
