/*
 * Runs scene loads through the Tarn singleton, once from packed bundles and once from the package
 * folder, and compares the recorded calls with the expected order. The fixture installs a starter
 * that notes each accepted start and hands back a progress function reading a field of the test. A
 * test therefore moves a scene forward by changing that field and calling Update. Synchronous
 * loads use the same starter.
 */
#include "engine/core/Log.h"
#include "tests/game/Package/AssetManager/BundleFixture.h"

#include <vector>

namespace {

constexpr const char* Town = "Scenes/engine/Town";

// Scene loads: the scene's bundle and its dependencies first, then the engine's load of the
// scene by name, watched by Update. The engine side is a recording stand-in.
class TarnSceneLoadTest : public BundleFixture {
protected:
  void SetUp() override {
    BundleFixture::SetUp();
    // The text names an asset in another folder, which gives Town's bundle a dependency: the
    // bundle test expects the txt bundle to be loaded as well.
    WriteResource("Scenes/engine/Town.json", "{\"uses\": \"Ui/dependency/txt/Common\"}");
    WriteResource("Ui/dependency/txt/Common.txt", "common text");
    Tarn::Instance().SetSceneLoadStarter([this](const std::string& sceneName, LoadSceneMode mode) {
      // Stays empty for "Nowhere", which is how the starter tells Tarn that there is no such
      // scene.
      std::function<float()> progress;
      if (sceneName != "Nowhere") {
        calls.push_back("start " + sceneName + (mode == LoadSceneMode::Additive ? " additive" : " single"));
        progress = [this] { return sceneProgress; };
      }
      return progress;
    });
  }
  void TearDown() override {
    // The starter captures this fixture and Tarn outlives it, so it has to be taken out before the
    // fixture is destroyed.
    Tarn::Instance().SetSceneLoadStarter({});
    BundleFixture::TearDown();
  }
  void UseBundles() {
    Pack(StreamingBundles());
    // The bundles are packed and the source is switched before Initialize runs.
    ResetTarn(AssetSource::assetBundle);
    Tarn::Instance().Initialize();
  }
  void LoadAsync(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single) {
    Tarn::Instance().LoadSceneAsync(
        path, [this](float value) { calls.push_back("progress " + std::to_string(value).substr(0, 4)); },
        [this] { calls.push_back("finished"); }, mode);
  }

  std::vector<std::string> calls;
  // Read anew at each poll, so a change takes effect at the next Update.
  float sceneProgress = 0.5f;
};

TEST_F(TarnSceneLoadTest, BundleSceneWaitsForItsBundlesThenForTheScene) {
  UseBundles();
  LoadAsync(Town, LoadSceneMode::Additive);
  EXPECT_TRUE(calls.empty()) << "the bundles load first";
  Tarn::Instance().Update();
  EXPECT_TRUE(FindBundle("assets/resources/ui/dependency/txt/txt.assetbundle")->IsLoaded());
  EXPECT_TRUE(FindBundle("assets/resources/scenes/engine/engine.assetbundle")->IsLoaded());
  // The first Update has already loaded the bundles, started the scene and reported 0.50. The
  // second sees 1.0 and finishes without a progress call, and the third must add nothing.
  sceneProgress = 1.0f;
  Tarn::Instance().Update();
  Tarn::Instance().Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"start Town additive", "progress 0.50", "finished"}));
}

// With no bundles to wait for, the start is recorded inside LoadSceneAsync, before the first
// Update.
TEST_F(TarnSceneLoadTest, PackageSceneStartsAtOnce) {
  LoadAsync(Town);
  EXPECT_EQ(calls, (std::vector<std::string>{"start Town single"}));
  Tarn::Instance().Update();
  sceneProgress = 1.0f;
  Tarn::Instance().Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"start Town single", "progress 0.50", "finished"}));
}

TEST_F(TarnSceneLoadTest, SynchronousLoadsAndTheirRefusals) {
  UseBundles();
  EXPECT_TRUE(Tarn::Instance().LoadScene(Town));
  EXPECT_TRUE(FindBundle("assets/resources/scenes/engine/engine.assetbundle")->IsLoaded());
  EXPECT_EQ(calls, (std::vector<std::string>{"start Town single"}));
  struct Case {
    std::string_view path;
    std::string_view logged;
  };
  // The first path reaches a bundle but the starter refuses the name, the second has no token
  // folder, and the third maps to a bundle that cannot be loaded.
  const Case cases[] = {
      {"Scenes/engine/Nowhere", "knows no such scene"},
      {"Scenes/Loose/Town", "lies in no bundle"},
      {"Scenes/Other/engine/Town", "cannot be loaded"},
  };
  for (const Case& c : cases) {
    Engine::Log::Capture capture;
    EXPECT_FALSE(Tarn::Instance().LoadScene(c.path)) << c.path;
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.logged)) << c.path;
  }
  // Still the one start of Town: no refused load got as far as a recorded start.
  EXPECT_EQ(calls.size(), 1u);
}

} // namespace
