/*
 * Runs web requests strictly one at a time from a first-in, first-out queue. LoadAssetAsync starts
 * the chain when it is idle, and each finished request, failed or not, starts the next through
 * ServeNext until the queue is empty.
 */
#include "game/Package/AssetManager/TarnAssetLoader.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

Engine::Handle<TarnAssetLoader> TarnAssetLoader::Instance;

void TarnAssetLoader::Awake() {
  Instance = this;
}

void TarnAssetLoader::OnDestroy() {
  // A newer loader may have taken Instance over already; its handle must survive this one's end.
  if (Instance.Get() == this) {
    Instance.Reset();
  }
  mTaskQueue.clear();
}

void TarnAssetLoader::LoadAssetAsync(std::string assetPathFileName, LoadAssetCallback loadAssetCallback,
                                     std::any customObject) {
  mTaskQueue.push_back({std::move(assetPathFileName), std::move(loadAssetCallback), std::move(customObject)});
  if (!mServing) {
    ServeNext();
  }
}

void TarnAssetLoader::ServeNext() {
  if (mTaskQueue.empty()) {
    mServing = false;
    mCurrent.reset();
    return;
  }
  mServing = true;
  // Shared with the completion callback, so the address, callback and custom object live until the
  // request ends, even if the loader goes first.
  auto task = std::make_shared<Task>(std::move(mTaskQueue.front()));
  mTaskQueue.pop_front();
  Engine::Handle<TarnAssetLoader> self = this;
  mCurrent = Engine::WebRequest::Get(task->address, [self, task](Engine::WebRequest& request) {
    if (request.Succeeded()) {
      // mServing is still true here, so a callback that queues another address only appends it,
      // and the ServeNext below picks it up.
      if (task->loadAssetCallback) {
        task->loadAssetCallback(request, task->customObject);
      }
    } else {
      Engine::Log::ErrorF("TarnAssetLoader: {} failed: {}", request.Url(), request.Error());
    }
    // The loader may have gone while the request ran: then nothing is left to serve.
    if (TarnAssetLoader* loader = self.Get()) {
      loader->ServeNext();
    }
  });
}
