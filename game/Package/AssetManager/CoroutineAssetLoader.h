#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Package/AssetManager/TarnAssetNode.h"

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// Loads queued assets through the asset manager, one per frame, so that many loads do not
// stall one frame. An object of the start scene.
class CoroutineAssetLoader : public Engine::Component {
public:
  using LoadAssetAction =
      std::function<void(const std::shared_ptr<TarnAssetNode>& node, const std::any& customObject)>;

  static Engine::Handle<CoroutineAssetLoader> Instance; // the loader while it lives

  void Awake() override;
  void OnDestroy() override;
  // Serves the next request.
  void Update() override;

  // Queues a load; paths that are empty and requests without a callback are ignored. The
  // callback runs only when an object was loaded.
  void LoadAsset(std::string assetPathFileName, LoadAssetAction loadAssetAction, std::any customObject = {});
  size_t GetQueuedCount() const { return mTaskQueue.size(); }

private:
  struct Task {
    std::string assetPathFileName;
    LoadAssetAction loadAssetAction;
    std::any customObject;
  };
  std::deque<Task> mTaskQueue; // requests not served yet, in order
};
