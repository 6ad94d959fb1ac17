#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class WebRequest;
}

// Fetches files by address (streaming assets, which a phone only reads through a web
// request) one after another. An object of the start scene.
class TarnAssetLoader : public Engine::Component {
public:
  using LoadAssetCallback = std::function<void(Engine::WebRequest& request, const std::any& customObject)>;

  static Engine::Handle<TarnAssetLoader> Instance; // the loader while it lives

  void Awake() override;
  void OnDestroy() override;

  // Queues a GET of the address; the callback runs on the main thread when it succeeds, an
  // error is logged with its text instead.
  void LoadAssetAsync(std::string assetPathFileName, LoadAssetCallback loadAssetCallback,
                      std::any customObject = {});
  bool IsServing() const { return mServing; }
  size_t GetQueuedCount() const { return mTaskQueue.size(); }

private:
  struct Task {
    std::string address;
    LoadAssetCallback loadAssetCallback;
    std::any customObject;
  };
  void ServeNext();

  std::deque<Task> mTaskQueue;                  // requests not started yet
  std::shared_ptr<Engine::WebRequest> mCurrent; // the request under way
  bool mServing = false;                        // a request is under way
};
