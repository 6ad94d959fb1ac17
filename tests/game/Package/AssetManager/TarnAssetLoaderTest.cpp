/*
 * Exercises two queueing loaders: one fetches streaming assets through web requests, the other
 * serves resource paths a step at a time from Update. Each is a component reachable through a
 * static Instance once it is added to an object. The tests drive them by hand, by polling requests
 * or calling Update, and collect the callbacks in a list to compare order and omissions.
 */
#include "game/Package/AssetManager/TarnAssetLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/WebRequest.h"
#include "game/Package/AssetManager/CoroutineAssetLoader.h"
#include "tests/game/Package/AssetManager/BundleFixture.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class TarnAssetLoaderTest : public BundleFixture {
protected:
  // Delivers web requests until the loader has served its queue (bounded: the reads are real I/O).
  static void ServeAll(const TarnAssetLoader& loader) {
    // The deadline turns a request that never finishes into a failed assertion below instead of a
    // hanging test.
    const auto until = std::chrono::steady_clock::now() + 5s;
    while ((loader.IsServing() || Engine::WebRequest::PendingCount() > 0) &&
           std::chrono::steady_clock::now() < until) {
      Engine::WebRequest::Poll();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(loader.IsServing());
  }

  Engine::Scene mScene;
};

TEST_F(TarnAssetLoaderTest, StreamingAssetsArriveInOrderAndErrorsAreLogged) {
  Write(mRoot / "StreamingAssets/First.txt", "first");
  Write(mRoot / "StreamingAssets/Third.txt", "third");
  std::vector<std::string> calls;
  // The cast throws unless the custom object is exactly an int, so each request that is served
  // must pass one.
  auto record = [&](Engine::WebRequest& request, const std::any& customObject) {
    calls.push_back(request.Text() + "/" + std::to_string(std::any_cast<int>(customObject)));
  };
  // With no loader in the scene the request is dropped, not kept for later: "first/1" appears just
  // once in the final list.
  Tarn::Instance().LoadStreamingAssetAsync("First.txt", record, 1);
  EXPECT_TRUE(calls.empty());

  auto* loader = mScene.CreateGameObject("Loader")->AddComponent<TarnAssetLoader>();
  ASSERT_EQ(TarnAssetLoader::Instance.Get(), loader);
  Tarn::Instance().LoadStreamingAssetAsync("First.txt", record, 1);
  Tarn::Instance().LoadStreamingAssetAsync("Missing.txt", record, 2);
  Tarn::Instance().LoadStreamingAssetAsync("Third.txt", record, 3);
  Tarn::Instance().LoadStreamingAssetAsync("", record, 4);   // ignored
  Tarn::Instance().LoadStreamingAssetAsync("Third.txt", {}); // ignored
  // Of the three valid requests the first is already under way, which leaves two waiting.
  EXPECT_EQ(loader->GetQueuedCount(), 2u) << "one request at a time";
  Engine::Log::Capture capture;
  ServeAll(*loader);
  // The missing file gets a logged error and no callback, and does not hold up the request behind
  // it.
  EXPECT_EQ(calls, (std::vector<std::string>{"first/1", "third/3"}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Missing.txt"));
}

TEST_F(TarnAssetLoaderTest, AStreamingAssetPathThatLeavesTheFolderIsRefused) {
  // The file really exists, so an error for it comes from the path being refused and not from a
  // failed read.
  Write(mRoot / "outside.txt", "secret"); // beside the streaming-assets folder
  Write(mRoot / "StreamingAssets/Inside.txt", "inside");
  auto* loader = mScene.CreateGameObject("Loader")->AddComponent<TarnAssetLoader>();
  std::vector<std::string> calls;
  auto record = [&](Engine::WebRequest& request, const std::any&) { calls.push_back(request.Text()); };
  Engine::Log::Capture capture;
  // Covers parent steps, absolute paths, a step down and back out, backslashes and a drive letter.
  // The error is logged inside the call and nothing is queued.
  for (const char* path : {"../outside.txt", "../../../../etc/passwd", "/etc/passwd", "a/../../outside.txt",
                           "..\\outside.txt", "C:/outside.txt"}) {
    Tarn::Instance().LoadStreamingAssetAsync(path, record, 0);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, path)) << path;
  }
  EXPECT_EQ(loader->GetQueuedCount(), 0u);
  Tarn::Instance().LoadStreamingAssetAsync("Inside.txt", record, 0);
  ServeAll(*loader);
  EXPECT_EQ(calls, (std::vector<std::string>{"inside"}));
}

TEST_F(TarnAssetLoaderTest, CoroutineLoaderServesOneRequestPerFrame) {
  WriteResource("Ui/One.txt", "one");
  WriteResource("Ui/Two.txt", "two");
  auto* loader = mScene.CreateGameObject("Loader")->AddComponent<CoroutineAssetLoader>();
  ASSERT_EQ(CoroutineAssetLoader::Instance.Get(), loader);
  std::vector<std::string> calls;
  auto record = [&](const std::shared_ptr<TarnAssetNode>& node, const std::any& customObject) {
    calls.push_back(Text(node) + "/" + std::any_cast<std::string>(customObject));
  };
  // The callback casts to std::string, so the argument is built as one; a bare literal in a
  // std::any would be a const char* and the cast would throw.
  loader->LoadAsset("Ui/One", record, std::string("a"));
  loader->LoadAsset("Ui/Missing", record, std::string("b"));
  loader->LoadAsset("Ui/Two", record, std::string("c"));
  loader->LoadAsset("", record);
  loader->LoadAsset("Ui/One", {});
  // Five calls leave three requests: the empty path and the empty callback are ignored. The
  // missing asset still takes a place, since it is only looked up when served.
  EXPECT_EQ(loader->GetQueuedCount(), 3u);
  loader->Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"one/a"}));
  loader->Update(); // nothing behind the path: no call
  loader->Update();
  loader->Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"one/a", "two/c"}));
  EXPECT_EQ(loader->GetQueuedCount(), 0u);
}

} // namespace
