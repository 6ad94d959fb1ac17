/*
 * Loads assets through the Tarn singleton from a fixture Resources folder and checks lookup order,
 * caching, reference counts, refused paths and the polling of scene tasks. Tarn and the
 * application's resources path are global state, so the fixture resets the first and restores the
 * second around each test. Loads return shared nodes, and comparing node pointers shows whether a
 * result came from the cache.
 */
#include "game/Package/AssetManager/Tarn.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class TarnTest : public ::testing::Test {
protected:
  void SetUp() override {
    mPreviousResources = Engine::Application::ResourcesPath();
    Engine::Application::SetResourcesPath(fs::path(TARN_SOURCE_DIR) /
                                          "tests/game/Package/AssetManager/fixtures/Resources");
    Tarn::Instance().SetAssetSource(AssetSource::package);
    // Drops what an earlier test left in the singleton, which would otherwise answer from its
    // cache.
    Tarn::Instance().Destroy();
  }
  void TearDown() override {
    Tarn::Instance().SetAssetSource(AssetSource::package);
    Tarn::Instance().Destroy();
    Engine::Application::SetResourcesPath(mPreviousResources);
  }
  static std::string Text(const std::shared_ptr<TarnAssetNode>& node) {
    return node && node->assetObject ? std::string(node->assetObject->GetText()) : "<none>";
  }

  fs::path mPreviousResources;
};

TEST_F(TarnTest, TriesTextJsonBytesThenTheBarePath) {
  struct Case {
    std::string_view path;
    std::string_view text;
  };
  const Case cases[] = {
      {"Ui/Both", "text of the txt file"}, // .txt comes before .json
      {"Ui/Data", "{\"only\": \"json\"}"},    {"Ui/Raw", "\x01\x02\x03"}, {"Ui/Bare", "bare"},
      {"Package_p/Ui/Login", "package text"}, // the byte-order mark is not part of the text
  };
  for (const Case& c : cases) {
    auto node = Tarn::Instance().LoadAsset(c.path);
    ASSERT_NE(node, nullptr) << c.path;
    EXPECT_EQ(Text(node), c.text) << c.path;
    EXPECT_EQ(node->assetPathFileName, c.path);
    EXPECT_EQ(node->assetSource, AssetSource::package);
  }
  auto login = Tarn::Instance().LoadAsset("Package_p/Ui/Login");
  EXPECT_EQ(login->assetObject->GetName(), "Login");
  // "package text" has 12 characters and the UTF-8 mark 3 bytes, which makes 15.
  EXPECT_EQ(login->assetObject->GetBytes().size(), 15u); // the raw bytes keep the mark
}

TEST_F(TarnTest, CachesByPathIncludingAPathWithNothingBehindIt) {
  // An empty path gives no node at all, while a path with no file gives a node with a null object.
  // Only the latter is cached, so the count below is 2.
  EXPECT_EQ(Tarn::Instance().LoadAsset(""), nullptr);
  auto first = Tarn::Instance().LoadAsset("Ui/Both");
  EXPECT_EQ(Tarn::Instance().LoadAsset("Ui/Both"), first);
  auto missing = Tarn::Instance().LoadAsset("Ui/Missing");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->assetObject, nullptr);
  EXPECT_EQ(Tarn::Instance().LoadAsset("Ui/Missing"), missing);
  EXPECT_EQ(Tarn::Instance().GetCachedPathCount(), 2u);
  Tarn::Instance().Clear();
  // The test still holds the old node, so a newly made one cannot have the same address and the
  // comparison is reliable.
  EXPECT_NE(Tarn::Instance().LoadAsset("Ui/Both"), first);
}

// Being unused is decided by the count that Retain and Release keep, not by the shared pointers:
// the test still holds "unused" when it is forgotten.
TEST_F(TarnTest, GarbageCollectForgetsOnlyUnusedAssets) {
  auto used = Tarn::Instance().LoadAsset("Ui/Both");
  auto unused = Tarn::Instance().LoadAsset("Ui/Data");
  used->Retain();
  unused->Retain();
  unused->Release();
  // The count goes from 1 to 0 and stays there. A count of -1 would make a later Retain give 0 and
  // leave a used asset open to collection.
  unused->Release(); // never below 0
  EXPECT_EQ(unused->referenceCount, 0);
  Tarn::Instance().GarbageCollect();
  EXPECT_EQ(Tarn::Instance().LoadAsset("Ui/Both"), used);
  EXPECT_NE(Tarn::Instance().LoadAsset("Ui/Data"), unused);
}

TEST_F(TarnTest, BundleModeStillLoadsPackagePaths) {
  Tarn::Instance().SetAssetSource(AssetSource::assetBundle);
  Engine::Log::Capture capture;
  Tarn::Instance().Initialize();
  EXPECT_EQ(Text(Tarn::Instance().LoadAsset("Package_p/Ui/Login")), "package text");
  // No folder of this path is a token, so it belongs to no bundle. The result is a null node,
  // unlike the empty node that package mode gives for a missing file.
  EXPECT_EQ(Tarn::Instance().LoadAsset("Ui/Both"), nullptr);
}

// Covers parent steps at the start and in the middle, and an absolute path, which would replace
// the folder in front of it if joined by the filesystem path operator. A refused path still yields
// a node, only without an object.
TEST_F(TarnTest, RefusesPathsThatLeaveThePackageFolder) {
  Engine::Log::Capture capture;
  for (std::string_view path :
       {"../AssetManager/TarnTest", "Ui/../../fixtures/Resources/Ui/Both", "/etc/hostname"}) {
    auto node = Tarn::Instance().LoadAsset(path);
    ASSERT_NE(node, nullptr) << path;
    EXPECT_EQ(node->assetObject, nullptr) << path;
  }
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3u);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "refused asset path"));
}

TEST_F(TarnTest, UpdateReportsProgressAndFinishesDoneSceneLoads) {
  float progress = 0.25f;
  std::vector<std::string> calls;
  // The task holds references to locals of this test, so it must not be polled after the test
  // returns. Reaching 1.0 calls the finish function instead of the progress function, and the
  // third Update shows that it is called once.
  Tarn::Instance().AddSceneAsyncTask(
      {[&] { return progress; }, [&](float value) { calls.push_back("progress " + std::to_string(value)); },
       [&] { calls.push_back("finished"); }});
  Tarn::Instance().Update();
  progress = 1.0f;
  Tarn::Instance().Update();
  Tarn::Instance().Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"progress 0.250000", "finished"}));
}

} // namespace
