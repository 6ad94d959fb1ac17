/*
 * Starts the game with its configuration set to read asset bundles, first with good bundles and
 * then with missing, damaged or badly filled ones. Bundles are built into the test's
 * streaming-assets folder before Launch, which writes the configuration and creates the start-up
 * objects. Good bundles must lead to a usable login screen; for the others the screen must show a
 * message, hide the enter button and leave an error naming the place.
 */
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/AssetManager/TarnAssetBundleBuilder.h"
#include "game/Package/AssetManager/TarnCommon.h"
#include "tests/game/Hotfix/GameUi/LoginUi/StartupFixture.h"

#include <fstream>

namespace {

using startup_test::StartupFixture;

// A configuration asking for asset bundles, with or without the bundles beside it.
class BundleSourceTest : public StartupFixture {
protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // Launch writes `config` to disk, so the source has to be changed before it is called.
    config["assetSource"] = 1;
  }
  void TearDown() override {
    // Tarn is a singleton that outlives the test; left on bundles, it would make later tests look
    // for them.
    Tarn::Instance().Destroy();
    Tarn::Instance().SetAssetSource(AssetSource::package);
    StartupFixture::TearDown();
  }
  std::filesystem::path BundleFolder() const { return streamingAssets / "assetbundles"; }
  void BuildBundles(const std::filesystem::path& resources = world_test::ResourcesRoot()) {
    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(
        TarnAssetBundleBuilder::Build(resources, BundleFolder(), TarnCommon::AssetBundleEncryptKey()));
  }
  // Resources of the table documents only, one of them made unreadable.
  std::filesystem::path DocumentsWithABrokenOne() {
    const std::filesystem::path resources = persistent / "broken";
    std::filesystem::create_directories(resources / "Document");
    std::filesystem::copy(std::filesystem::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt",
                          resources / "Document/txt");
    // Appending keeps the good rows and adds one whose string and bracket are never closed, so the
    // bundle itself is sound and only the parsing of its content fails.
    std::ofstream(resources / "Document/txt/Monster.txt", std::ios::app) << "[\"9999\", \"broken\n";
    return resources;
  }
  bool EnterDrawn() { return Login() != nullptr && IsDrawn(ObjectOf(Login()->enterButton)); }
};

TEST_F(BundleSourceTest, TheTablesComeFromTheBundles) {
  BuildBundles();
  Launch();
  ASSERT_TRUE(LoginReady());
  EXPECT_EQ(Tarn::Instance().GetAssetSource(), AssetSource::assetBundle);
  EXPECT_TRUE(Tarn::Instance().GetAssetBundleManager().HasManifest());
  EXPECT_TRUE(EnterDrawn());
  EXPECT_TRUE(Login()->MessageId().empty());
}

TEST_F(BundleSourceTest, MissingOrDamagedBundlesStopOnTheLoginScreenWithAMessage) {
  struct Case {
    const char* name;
    int build;                  // 0: no bundles; 1: bundles of the shipped resources; 2: of broken tables
    const char* damaged;        // a bundle file (under the bundle folder) overwritten with junk
    const char* message;        // the login screen's message
    const char* loggedPathPart; // part of the logged error naming the place
  };
  const Case cases[] = {
      {"no bundles", 0, "", "Login_BundleMissing", "assetbundles"},
      {"damaged table bundle", 1, "assets/resources/document/txt/txt.assetbundle", "Login_BundleMissing",
       "txt.assetbundle"},
      {"damaged scene map bundle", 1, "assets/resources/sceneconfig/txt/txt.assetbundle",
       "Login_BundleMissing", "sceneconfig/txt/txt.assetbundle"},
      {"damaged sound bundle", 1, "assets/resources/sound/wav_s/harp.assetbundle", "Login_BundleMissing",
       "harp.assetbundle"},
      {"broken table document", 2, "", "Login_LoadFailed", "Document/txt/Monster"},
  };
  for (const Case& c : cases) {
    // The framework has already set up once, so each case tears down before setting up again. The
    // pairs stay balanced, and the last case is torn down by the framework.
    TearDown();
    SetUp();
    if (c.build == 1) {
      BuildBundles();
    } else if (c.build == 2) {
      BuildBundles(DocumentsWithABrokenOne());
    }
    if (*c.damaged != '\0') {
      // Opening a mistyped path for writing would quietly create a new file and leave the real
      // bundle whole, so the file must exist beforehand.
      ASSERT_TRUE(std::filesystem::exists(BundleFolder() / c.damaged)) << c.name;
      std::ofstream(BundleFolder() / c.damaged, std::ios::binary | std::ios::trunc) << "not a bundle";
    }
    Engine::Log::Capture log;
    Launch();
    // LoginReady would not do, as it waits for the normal state, and here start-up is meant to
    // stop. The extra second gives the failure time to reach the screen.
    RunUntil([this] { return Login() != nullptr; }, 4.0);
    Run(1.0);
    ASSERT_NE(Login(), nullptr) << c.name;
    EXPECT_EQ(Login()->MessageId(), c.message) << c.name;
    EXPECT_TRUE(
        IsDrawn(Login()->messageText.Get() != nullptr ? &Login()->messageText.Get()->gameObject() : nullptr))
        << c.name;
    EXPECT_FALSE(EnterDrawn()) << c.name << ": the game cannot be entered without its data";
    // The two bundles named txt.assetbundle differ only in their folders, so the scene map case
    // looks for a longer part of the path.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.loggedPathPart)) << c.name;
  }
}

} // namespace
