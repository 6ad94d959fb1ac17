#pragma once

#include "engine/core/Handle.h"
#include "game/Hotfix/Core/SceneSwitch/SceneLoadingScreen.h"
#include "game/Hotfix/GameUi/LoadingUi/View/LoadingView.h"

#include <functional>
#include <string>

// The scene switcher's loading screen: LoadingUi through the loading module.
class ModuleLoadingScreen : public SceneLoadingScreen {
public:
  // Makes it the switcher's loading screen (one for the whole run), and covers the first
  // entry into the game with it too. Call it once the switcher exists; again is harmless.
  static void Install();

  void ShowLoadingView() override;
  void RemoveLoadingView() override;
  bool HasLoadingView() const override;
  void SetTargetPercent(float percent) override;
  void SetLoadingText(const std::string& text) override;
  void SetLoadFinishedListener(std::function<void()> listener) override;

private:
  void Subscribe();

  std::function<void()> mListener;             // the switcher's, called when the fill arrives at 100 %
  Engine::Handle<LoadingView> mSubscribedView; // the view whose finish calls mListener
};
