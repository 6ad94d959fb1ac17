#pragma once
#include "engine/core/Handle.h"
#include "game/Package/Pool/VexIntObjectListCache.h"
#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
}
class ModelController;

// The process-wide pool of model objects, one list per model id, and the end-of-frame pass that runs
// the models' deferred plays.
class ModelManager : public Singleton<ModelManager> {
public:
  ModelManager() = default;

  // A model for the Model table id: a pooled one (activated) or a new instance of the row's asset;
  // white and fully opaque either way. Null without a row, an asset or a ModelController.
  ModelController* LoadModel(int32_t id);
  // The same, handed to the callback at once; nothing when no model was obtained or no callback given.
  void LoadModelAsync(int32_t id, const std::function<void(ModelController*)>& callbackAction);
  // Hides the model, cuts its event callbacks and puts it back under its id.
  void RecycleModel(ModelController* modelController);
  // Empties the pool, destroying the pooled objects.
  void Destroy();

  // Plays the model's deferred state at the end of the current frame (at once without a loop).
  void QueueDeferredPlay(ModelController* modelController);
  void RunDeferredPlays();
  size_t PooledCount(int32_t id) const;

private:
  std::shared_ptr<const Engine::Prefab> LoadPrefab(const std::string& pathFileName);
  void EnsureHook();

  VexIntObjectListCache<Engine::Handle<ModelController>> mModelCache;    // inactive models by id
  std::map<std::string, std::shared_ptr<const Engine::Prefab>> mPrefabs; // loaded model assets by path
  std::vector<Engine::Handle<ModelController>> mDeferredPlays;           // waiting for the frame's end
  std::vector<Engine::Handle<ModelController>> mRunningPlays;            // being played now
  uint64_t mHookLoopId = 0; // the loop our end-of-frame hook is on, 0: none
};
