#pragma once
#include "engine/core/Component.h"
#include "game/Hotfix/Core/SceneSwitch/LoadTask.h"
#include "game/Hotfix/Core/SceneSwitch/SceneLoadingScreen.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Wraps every change of scene in the loading screen: shows it at 0 %, lets the game mode change the
// scene at once, sets 100 %, and when the view reports that it has shown 100 % announces the end of
// the change and closes the view. One object that lives for the whole run.
class SceneSwitcher : public Engine::Component {
public:
  // The living switcher, or null.
  static SceneSwitcher* Instance();

  // The game mode's scene change (synchronous; nothing when the scene is already current).
  using SceneChanger = std::function<void(int32_t sceneId)>;

  std::function<void()> OnChangedSceneFinishedEvent; // raised when a change has finished on screen

  void SetSceneChanger(SceneChanger changer) { mSceneChanger = std::move(changer); }
  // Not owned; null means there is no loading screen (changes still happen, no finish is announced).
  void SetLoadingScreen(SceneLoadingScreen* loadingScreen) { mLoadingScreen = loadingScreen; }

  // Doors and the transfer screen.
  void ChangeScene(int32_t sceneId);
  // Going home and reviving at home.
  void GoHome(int32_t sceneId);
  // The first scene of a game is built as the game mode opens: the loading screen runs from 0 to
  // 100 % over it as over any change, and the end is announced the same way.
  void CoverSceneEntry();

  void ShowLoadingView();
  void RemoveLoadingView();
  void UpdateLoadingPercent();
  void SetLoadingDescription(const std::string& description);
  void OnLoadFinished() { CheckLoadFinish(); }
  void CheckLoadFinish();
  void OnChangeSceneFinished();
  // A queue of loading steps; nothing in the game fills or runs it yet.
  void AddLoadAssetTask(const std::string& description, std::function<void(const std::any&)> loadAction,
                        std::any customObject);
  const std::vector<std::unique_ptr<LoadTask>>& GetLoadTaskList() const { return mLoadTaskList; }
  float GetLoadingPercent() const { return mLoadingPercent; }

  std::string TypeName() const override { return "SceneSwitcher"; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void Change(const SceneChanger& changer, int32_t sceneId);

  SceneChanger mSceneChanger;
  SceneLoadingScreen* mLoadingScreen = nullptr;         // not owned
  std::vector<std::unique_ptr<LoadTask>> mLoadTaskList; // queued loading steps
  float mLoadingPercent = 0.0F;                         // the progress last given to the view
};
