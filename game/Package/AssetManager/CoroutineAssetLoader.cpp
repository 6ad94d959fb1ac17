/*
 * Holds load requests in a first-in, first-out queue and serves one per Update through Tarn's
 * blocking LoadAsset. Destroying the loader drops the waiting requests without calling back.
 */
#include "game/Package/AssetManager/CoroutineAssetLoader.h"

#include "game/Package/AssetManager/Tarn.h"

Engine::Handle<CoroutineAssetLoader> CoroutineAssetLoader::Instance;

void CoroutineAssetLoader::Awake() {
  Instance = this;
}

void CoroutineAssetLoader::OnDestroy() {
  // Another loader may have set Instance in its own Awake; that one must stay.
  if (Instance.Get() == this) {
    Instance.Reset();
  }
  mTaskQueue.clear();
}

void CoroutineAssetLoader::LoadAsset(std::string assetPathFileName, LoadAssetAction loadAssetAction,
                                     std::any customObject) {
  if (assetPathFileName.empty() || !loadAssetAction) {
    return;
  }
  mTaskQueue.push_back({std::move(assetPathFileName), std::move(loadAssetAction), std::move(customObject)});
}

void CoroutineAssetLoader::Update() {
  if (mTaskQueue.empty()) {
    return;
  }
  // Taken off the queue before the callback runs, so the callback may queue further loads.
  Task task = std::move(mTaskQueue.front());
  mTaskQueue.pop_front();
  auto node = Tarn::Instance().LoadAsset(task.assetPathFileName);
  if (node && node->assetObject) {
    task.loadAssetAction(node, task.customObject);
  }
}
