#pragma once
#include <functional>
#include <string>

// The loading screen as the scene switcher drives it: the loading module opens and closes the view,
// the view moves its progress toward a target and reports when its fill has arrived at 100 %.
// The interface room implements it and installs it with SceneSwitcher::SetLoadingScreen.
class SceneLoadingScreen {
public:
  virtual ~SceneLoadingScreen() = default;
  virtual void ShowLoadingView() = 0;
  virtual void RemoveLoadingView() = 0;
  // Whether the loading view exists now.
  virtual bool HasLoadingView() const = 0;
  // Starts the view's move toward `percent` (0 … 1).
  virtual void SetTargetPercent(float percent) = 0;
  virtual void SetLoadingText(const std::string& text) = 0;
  // The view's load-finished notification; an empty function unsubscribes.
  virtual void SetLoadFinishedListener(std::function<void()> listener) = 0;
};
