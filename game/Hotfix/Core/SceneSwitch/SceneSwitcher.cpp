/*
 * Runs a scene change behind the loading view in two halves. Change opens the view, gives it
 * target 0, calls the scene changer and gives it target 1, all in one call. The second half starts
 * later, when the view's notification reaches OnLoadFinished: CheckLoadFinish raises the finished
 * event and closes the view. mLoadingPercent links the halves, because a notification counts only
 * while it stands at 1.
 */
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"

#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"

#include <cmath>

namespace {
bool ApproximatelyOne(float value) {
  return std::fabs(value - 1.0F) < 1e-6F;
}
} // namespace

SceneSwitcher* SceneSwitcher::Instance() {
  return Engine::SingleInstance<SceneSwitcher>::Get();
}

void SceneSwitcher::Awake() {
  Engine::SingleInstance<SceneSwitcher>::Register(this);
}

// The pointer is cleared so that no later call on this object reaches the screen.
void SceneSwitcher::OnDestroy() {
  // The loading screen may already be gone; its listener holds a handle that now reads null.
  mLoadingScreen = nullptr;
  Engine::SingleInstance<SceneSwitcher>::Release(this);
}

void SceneSwitcher::ChangeScene(int32_t sceneId) {
  Change(mSceneChanger, sceneId);
}

void SceneSwitcher::GoHome(int32_t sceneId) {
  Change(mSceneChanger, sceneId);
}

// With an empty changer the scene id is unused, so 0 is just a filler.
void SceneSwitcher::CoverSceneEntry() {
  Change({}, 0);
}

void SceneSwitcher::Change(const SceneChanger& changer, int32_t sceneId) {
  ShowLoadingView();
  mLoadingPercent = 0.0F;
  UpdateLoadingPercent();
  if (changer) {
    changer(sceneId);
  }
  mLoadingPercent = 1.0F;
  UpdateLoadingPercent();
}

void SceneSwitcher::ShowLoadingView() {
  if (mLoadingScreen == nullptr) {
    return;
  }
  mLoadingScreen->ShowLoadingView();
  // The listener may be called after this object is destroyed, so it holds a handle and checks it
  // instead of capturing this.
  Engine::Handle<SceneSwitcher> self(this);
  mLoadingScreen->SetLoadFinishedListener([self] {
    if (SceneSwitcher* switcher = self.Get()) {
      switcher->OnLoadFinished();
    }
  });
}

void SceneSwitcher::RemoveLoadingView() {
  if (mLoadingScreen == nullptr || !mLoadingScreen->HasLoadingView()) {
    return;
  }
  // Unsubscribe before closing, so that nothing reported during the removal can start a second
  // finish.
  mLoadingScreen->SetLoadFinishedListener({});
  mLoadingScreen->RemoveLoadingView();
}

void SceneSwitcher::UpdateLoadingPercent() {
  if (mLoadingScreen != nullptr && mLoadingScreen->HasLoadingView()) {
    mLoadingScreen->SetTargetPercent(mLoadingPercent);
  }
}

void SceneSwitcher::SetLoadingDescription(const std::string& description) {
  if (mLoadingScreen != nullptr && mLoadingScreen->HasLoadingView()) {
    mLoadingScreen->SetLoadingText(description);
  }
}

void SceneSwitcher::CheckLoadFinish() {
  if (!ApproximatelyOne(mLoadingPercent)) {
    return;
  }
  // The event is raised first, so its handlers run while the loading view still covers the scene.
  OnChangeSceneFinished();
  RemoveLoadingView();
}

void SceneSwitcher::OnChangeSceneFinished() {
  if (OnChangedSceneFinishedEvent) {
    OnChangedSceneFinishedEvent();
  }
}

void SceneSwitcher::AddLoadAssetTask(const std::string& description,
                                     std::function<void(const std::any&)> loadAction, std::any customObject) {
  auto task = std::make_unique<LoadAssetTask>();
  task->description = description;
  task->loadAction = std::move(loadAction);
  task->customObject = std::move(customObject);
  mLoadTaskList.push_back(std::move(task));
}
