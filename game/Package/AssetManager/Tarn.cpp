#include "game/Package/AssetManager/Tarn.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

void Tarn::Initialize() {
  if (mAssetSource == AssetSource::assetBundle && !mBundleWarningShown) {
    mBundleWarningShown = true;
    Engine::Log::Warning("Tarn: asset bundles are not available in this build; only package assets load");
  }
}

std::shared_ptr<TarnAssetNode> Tarn::LoadAsset(std::string_view assetPathFileName) {
  if (assetPathFileName.empty()) {
    return nullptr;
  }
  if (auto cached = mAssetCache.GetByPath(assetPathFileName)) {
    return cached;
  }
  if (mAssetSource != AssetSource::package &&
      assetPathFileName.find(PackageAssetTail) == std::string_view::npos) {
    // Bundle assets arrive with the bundle store.
    return nullptr;
  }
  auto node = LoadPackageAsset(assetPathFileName);
  mAssetCache.Add(node);
  return node;
}

std::shared_ptr<TarnAssetNode> Tarn::LoadPackageAsset(std::string_view assetPathFileName) {
  auto node = std::make_shared<TarnAssetNode>();
  node->assetPathFileName = std::string(assetPathFileName);
  node->assetSource = AssetSource::package;
  if (!IsSafeAssetPath(assetPathFileName)) {
    // Asset paths come from tables and maps; they must stay inside the package folder.
    Engine::Log::ErrorF("Tarn: refused asset path \"{}\": use a relative path without \"..\"",
                        assetPathFileName);
    return node;
  }
  if (!Engine::Resources::Exists(assetPathFileName)) {
    return node;
  }
  if (auto bytes = Engine::Resources::LoadBytes(assetPathFileName)) {
    const std::string name = std::filesystem::path(std::string(assetPathFileName)).filename().string();
    node->assetObject = std::make_shared<TextAsset>(name, std::vector<uint8_t>(bytes->begin(), bytes->end()));
  }
  return node;
}

bool Tarn::IsSafeAssetPath(std::string_view assetPathFileName) {
  const std::filesystem::path path{std::string(assetPathFileName)};
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
    return false;
  }
  for (const auto& part : path) {
    if (part == "..") {
      return false;
    }
  }
  return true;
}

void Tarn::AddSceneAsyncTask(SceneAsyncTask task) {
  mSceneAsyncTaskList.push_back(std::move(task));
}

void Tarn::Update() {
  for (size_t i = mSceneAsyncTaskList.size(); i-- > 0;) {
    const float progress = mSceneAsyncTaskList[i].progress ? mSceneAsyncTaskList[i].progress() : 1.0f;
    if (progress >= 1.0f) {
      auto finished = std::move(mSceneAsyncTaskList[i].loadSceneFinishedAction);
      mSceneAsyncTaskList.erase(mSceneAsyncTaskList.begin() + static_cast<std::ptrdiff_t>(i));
      if (finished) {
        finished();
      }
    } else if (mSceneAsyncTaskList[i].loadSceneProgressAction) {
      mSceneAsyncTaskList[i].loadSceneProgressAction(progress);
    }
  }
}

void Tarn::GarbageCollect() {
  mAssetCache.RemoveUnreferenced();
}

void Tarn::Clear() {
  mAssetCache.Clear();
}

void Tarn::Destroy() {
  Clear();
  mBundleWarningShown = false;
}
