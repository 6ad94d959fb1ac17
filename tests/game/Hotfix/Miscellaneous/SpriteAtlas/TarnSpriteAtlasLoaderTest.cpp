/*
 * Checks that the loader reads the atlases named in the sprite sheet table and hands them out by
 * row id through the static RequestAtlas. The fixture builds a small resource tree in a temporary
 * folder, points the application paths at it and adds the loader to a scene. A test then loads
 * table rows, calls Initialize and requests atlases; before Initialize a request finds nothing.
 * Atlases are read from loose files or from bundles, depending on the asset source chosen. The
 * last test uses the shipped table and art.
 */
#include "game/Hotfix/Miscellaneous/SpriteAtlas/TarnSpriteAtlasLoader.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "game/Hotfix/GameDocument/Table/SpriteSheetTable.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/AssetManager/TarnAssetBundleBuilder.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class TarnSpriteAtlasLoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name make the folder unique, so tests running in parallel do not delete
    // each other's files.
    mRoot =
        fs::path(::testing::TempDir()) / ("tarn_atlas_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mRoot);
    // The application paths are shared by the whole process, so the old ones are kept here and put
    // back in TearDown.
    mPreviousResources = Engine::Application::ResourcesPath();
    mPreviousStreaming = Engine::Application::StreamingAssetsPath();
    mPreviousPersistent = Engine::Application::PersistentDataPath();
    Engine::Application::SetResourcesPath(mRoot / "Resources");
    Engine::Application::SetStreamingAssetsPath(mRoot / "StreamingAssets");
    Engine::Application::SetPersistentDataPath(mRoot / "Persistent");
    ResetTarn(AssetSource::package);
    // The two atlases have different frame names, so finding "Coin" or "Button" tells which one
    // was handed over.
    WriteAtlas("Atlas/png/Icon", "Coin");
    WriteAtlas("Atlas/png/Ui", "Button");
    // Valid JSON without an image or frames, for the case where a table row names a document that
    // is not an atlas.
    Write("Atlas/png/Notes.json", R"({"name": "no atlas", "components": []})");
    mLoader = mScene.CreateGameObject("SpriteAtlasLoader")->AddComponent<TarnSpriteAtlasLoader>();
  }
  void TearDown() override {
    SpriteSheetTable::instance().Clear();
    ResetTarn(AssetSource::package);
    Engine::Graphics::Reset();
    Engine::Application::SetResourcesPath(mPreviousResources);
    Engine::Application::SetStreamingAssetsPath(mPreviousStreaming);
    Engine::Application::SetPersistentDataPath(mPreviousPersistent);
    fs::remove_all(mRoot);
  }

  // Destroy runs with the package source set, whatever the previous test left, and the wanted
  // source is chosen afterwards. Initialize is left to the caller.
  static void ResetTarn(AssetSource source) {
    Tarn::Instance().SetAssetSource(AssetSource::package);
    Tarn::Instance().Destroy();
    Tarn::Instance().SetAssetSource(source);
  }
  void Write(const std::string& relative, const std::string& content) const {
    // The parent folders must exist first, because ofstream does not create them.
    fs::create_directories((mRoot / "Resources" / relative).parent_path());
    std::ofstream(mRoot / "Resources" / relative, std::ios::binary) << content;
  }
  void WriteAtlas(const std::string& assetPath, const std::string& frame) const {
    // The image name is the last part of the path: "Atlas/png/Icon" gives "Icon.png", saved next
    // to "Icon.json".
    const std::string name = fs::path(assetPath).filename().string();
    Write(assetPath + ".json", "{\"image\": \"" + name + ".png\", \"frames\": [{\"name\": \"" + frame +
                                   "\", \"x\": 0, \"y\": 0, \"w\": 2, \"h\": 2}]}");
    // The image is 4 by 4 pixels, so the 2 by 2 frame at its origin lies inside it. Its content
    // does not matter here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, (mRoot / "Resources" / (assetPath + ".png")).string().c_str()), 0);
    SDL_FreeSurface(surface);
  }
  static void LoadSheet(const std::string& rows) {
    // The header row comes first, and the callers add rows of the form id, path.
    SpriteSheetTable::instance().Load("SpriteSheet", "[\"\", \"PathFileName\"]\n" + rows);
  }
  // The frame of the atlas handed over for that name, or "<none>" when nothing answered.
  std::string Requested(std::string_view atlasName, std::string_view frame) const {
    std::string answer = "<none>";
    TarnSpriteAtlasLoader::RequestAtlas(atlasName, [&](const std::shared_ptr<Engine::SpriteAtlas>& atlas) {
      answer = atlas && atlas->HasSprite(frame) ? std::string(frame) : "<other atlas>";
    });
    return answer;
  }

  fs::path mRoot;
  fs::path mPreviousResources;
  fs::path mPreviousStreaming;
  fs::path mPreviousPersistent;
  Engine::Scene mScene;
  // Points into mScene, so it must not be used once the scene has destroyed the object.
  TarnSpriteAtlasLoader* mLoader = nullptr;
};

TEST_F(TarnSpriteAtlasLoaderTest, SuppliesEveryAtlasOfTheTableByName) {
  // Two rows name real atlases, "Gone" names files that do not exist and "Notes" names the JSON
  // that is no atlas.
  LoadSheet("[\"Icon\", \"Atlas/png/Icon\"]\n[\"Ui\", \"Atlas/png/Ui\"]\n[\"Gone\", \"Atlas/png/Gone\"]\n"
            "[\"Notes\", \"Atlas/png/Notes\"]\n");
  // The loader is reachable through Instance as soon as the component is added, so the failing
  // request below is due to Initialize not having run.
  ASSERT_EQ(TarnSpriteAtlasLoader::Instance.Get(), mLoader);
  Engine::Log::Capture capture;
  EXPECT_EQ(Requested("Icon", "Coin"), "<none>") << "nothing is supplied before the tables load";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "missing atlas: Icon"));

  mLoader->Initialize();
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "load atlas failed: Atlas/png/Gone"));
  // Four rows less the two that cannot be loaded leave 2, so a bad row does not stop the others.
  EXPECT_EQ(mLoader->GetSpriteAtlasCount(), 2u)
      << "the missing row and the document that is no atlas are left out";
  EXPECT_EQ(Requested("Icon", "Coin"), "Coin");
  EXPECT_EQ(Requested("Ui", "Button"), "Button");
  EXPECT_EQ(Requested("Notes", "Coin"), "<none>");
  EXPECT_EQ(Requested("Nobody", "Coin"), "<none>");
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "missing atlas: Nobody"));
}

TEST_F(TarnSpriteAtlasLoaderTest, ASecondInitializeReplacesTheAtlases) {
  LoadSheet("[\"Icon\", \"Atlas/png/Icon\"]\n");
  mLoader->Initialize();
  EXPECT_EQ(Requested("Icon", "Coin"), "Coin");
  LoadSheet("[\"Ui\", \"Atlas/png/Ui\"]\n");
  // The new sheet has no Icon row, so an Icon that still answered would be left over from the
  // first Initialize.
  mLoader->Initialize();
  Engine::Log::Capture capture;
  EXPECT_EQ(Requested("Icon", "Coin"), "<none>");
  EXPECT_EQ(Requested("Ui", "Button"), "Button");
}

TEST_F(TarnSpriteAtlasLoaderTest, AtlasesComeFromBundlesInBundleMode) {
  // The builder gets the encryption key only while protection is switched on, and an empty key
  // otherwise.
  const std::string key = TarnCommon::EnableProtection() ? TarnCommon::AssetBundleEncryptKey() : "";
  ASSERT_TRUE(
      TarnAssetBundleBuilder::Build(mRoot / "Resources", mRoot / "StreamingAssets/assetbundles", key));
  // With the loose atlas files gone, a successful request can only have been served from the
  // bundles.
  fs::remove_all(mRoot / "Resources/Atlas");
  ResetTarn(AssetSource::assetBundle);
  // The bundles are built and the source is switched before this call, and the loader asks for
  // atlases only after it.
  Tarn::Instance().Initialize();
  LoadSheet("[\"Icon\", \"Atlas/png/Icon\"]\n[\"Ui\", \"Atlas/png/Ui\"]\n");
  mLoader->Initialize();
  EXPECT_EQ(Requested("Icon", "Coin"), "Coin");
  EXPECT_EQ(Requested("Ui", "Button"), "Button");
}

TEST_F(TarnSpriteAtlasLoaderTest, ADestroyedLoaderAnswersNoMore) {
  LoadSheet("[\"Icon\", \"Atlas/png/Icon\"]\n");
  mLoader->Initialize();
  Engine::GameObject::Destroy(&mLoader->gameObject());
  // Destroy leaves the removal pending, and this call carries it out without running a frame.
  mScene.DestroyPending();
  EXPECT_EQ(TarnSpriteAtlasLoader::Instance.Get(), nullptr);
  Engine::Log::Capture capture;
  // A request after the loader's end logs an error and does not call back.
  EXPECT_EQ(Requested("Icon", "Coin"), "<none>");
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "missing atlas: Icon"));
}

TEST_F(TarnSpriteAtlasLoaderTest, SuppliesTheShippedAtlasesOfTheShippedTable) {
  const fs::path staged = fs::path(TARN_BINARY_DIR) / "data/Resources";
  // The art is a build product, so a tree without it skips the test instead of failing it.
  if (!fs::is_directory(staged / "Atlas")) {
    GTEST_SKIP() << "the generated art is not staged in " << staged << " (build the stage_resources target)";
  }
  // The table text is read from the source tree, while the images come from the build tree.
  std::ifstream in(fs::path(TARN_SOURCE_DIR) / "assets/Resources/Document/txt/SpriteSheet.txt",
                   std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SpriteSheetTable::instance().Load("SpriteSheet", document);
  // Without this check an unreadable file would give an empty table, and the loop below would pass
  // without testing anything.
  ASSERT_GT(SpriteSheetTable::instance().GetEntryCount(), 0);
  Engine::Application::SetResourcesPath(staged);
  Engine::Log::Capture capture;
  mLoader->Initialize();
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
  for (const auto& entry : SpriteSheetTable::instance().GetEntryList()) {
    std::shared_ptr<Engine::SpriteAtlas> supplied;
    // The shared pointer is copied out of the callback, so the atlas can be examined after the
    // request returns.
    TarnSpriteAtlasLoader::RequestAtlas(entry->id, [&](const auto& atlas) { supplied = atlas; });
    ASSERT_NE(supplied, nullptr) << entry->id;
    EXPECT_GT(supplied->SpriteCount(), 0u) << entry->id;
  }
}

} // namespace
