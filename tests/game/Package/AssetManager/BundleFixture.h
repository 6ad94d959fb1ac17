#pragma once

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/AssetManager/TarnAssetBundleBuilder.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A scratch game folder per test: a resources folder the test writes, a streaming-assets
// and a persistent data folder for the bundles the bundle builder packs from it, and the
// asset manager pointed at them (and put back to package mode afterwards).
class BundleFixture : public ::testing::Test {
protected:
  using Path = std::filesystem::path;

  void SetUp() override {
    mRoot = Path(::testing::TempDir()) / ("tarn_bundles_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(mRoot);
    mPrevious[0] = Engine::Application::ResourcesPath();
    mPrevious[1] = Engine::Application::StreamingAssetsPath();
    mPrevious[2] = Engine::Application::PersistentDataPath();
    Engine::Application::SetResourcesPath(Resources());
    Engine::Application::SetStreamingAssetsPath(mRoot / "StreamingAssets");
    Engine::Application::SetPersistentDataPath(mRoot / "Persistent");
    std::filesystem::create_directories(mRoot / "Persistent");
    ResetTarn(AssetSource::package);
  }

  void TearDown() override {
    ResetTarn(AssetSource::package);
    Engine::Graphics::Reset();
    Engine::Application::SetResourcesPath(mPrevious[0]);
    Engine::Application::SetStreamingAssetsPath(mPrevious[1]);
    Engine::Application::SetPersistentDataPath(mPrevious[2]);
    std::filesystem::remove_all(mRoot);
  }

  static void ResetTarn(AssetSource source) {
    Tarn::Instance().SetAssetSource(AssetSource::package);
    Tarn::Instance().Destroy();
    Tarn::Instance().SetAssetSource(source);
  }

  Path Resources() const { return mRoot / "Resources"; }
  Path StreamingBundles() const { return mRoot / "StreamingAssets" / "assetbundles"; }
  Path PersistentBundles() const { return mRoot / "Persistent" / "assetbundles"; }

  static void Write(const Path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  void WriteResource(const std::string& relative, const std::string& content) const {
    Write(Resources() / relative, content);
  }
  // A small solid PNG of the given size.
  void WritePng(const std::string& relative, int width, int height) const {
    std::filesystem::create_directories((Resources() / relative).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(surface, (Resources() / relative).string().c_str()), 0);
    SDL_FreeSurface(surface);
  }
  // An atlas document with one frame covering the top-left corner of its image.
  static std::string AtlasJson(const std::string& image, const std::string& frame) {
    return "{\"image\": \"" + image + "\", \"frames\": [{\"name\": \"" + frame +
           "\", \"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4}]}";
  }
  static std::string PrefabJson(const std::string& name, const std::string& reference = "") {
    std::string json = "{\"name\": \"" + name + "\", \"components\": []";
    if (!reference.empty()) {
      json += ", \"children\": [{\"name\": \"" + reference + "\"}]"; // a child named by the path it uses
    }
    return json + "}";
  }

  // Packs the resources folder into `output` with the build's key (when bundles are
  // protected) or the given one.
  TarnAssetBundleBuilder::Result Pack(const Path& output, const std::string* key = nullptr) const {
    const std::string buildKey = TarnCommon::EnableProtection() ? TarnCommon::AssetBundleEncryptKey() : "";
    auto result = TarnAssetBundleBuilder::Build(Resources(), output, key != nullptr ? *key : buildKey);
    EXPECT_TRUE(result.has_value());
    return result.value_or(TarnAssetBundleBuilder::Result{});
  }

  static std::string Text(const std::shared_ptr<TarnAssetNode>& node) {
    return node && node->assetObject ? std::string(node->assetObject->GetText()) : "<none>";
  }
  static std::shared_ptr<TarnAssetBundleNode> BundleOf(const std::shared_ptr<TarnAssetNode>& node) {
    return node ? node->assetBundleNode.lock() : nullptr;
  }
  static std::shared_ptr<TarnAssetBundleNode> FindBundle(std::string_view relative) {
    return Tarn::Instance().GetAssetBundleManager().FindAssetBundleNode(relative);
  }

  Path mRoot;
  Path mPrevious[3];
};
