#pragma once

#include "game/Package/AssetManager/AssetSource.h"
#include "game/Package/AssetManager/TarnAssetCache.h"
#include "game/Package/AssetManager/TarnAssetNode.h"
#include "game/Package/Utility/Singleton.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The asset manager: every asset of the game is loaded by its path (relative,
// "/"-separated, without extension) through this one object, which caches
// what it loaded. Main thread only.
//
// Package mode reads the packaged resources through Engine::Resources (files
// under the resources folder; an asset path tries ".txt", ".json", ".bytes",
// then the path as it stands).
// Asset bundles, reference-counted instances and scene loads come with the
// bundle store; until then bundle mode finds nothing but package assets.
class Tarn : public Singleton<Tarn> {
public:
  static constexpr std::string_view PackageAssetTail = "_p"; // a path with it always loads from the package

  // A scene load recorded in package mode, watched by Update.
  struct SceneAsyncTask {
    std::function<float()> progress;                    // 0 to 1; 1 or more means finished
    std::function<void(float)> loadSceneProgressAction; // may be empty
    std::function<void()> loadSceneFinishedAction;
  };

  void SetAssetSource(AssetSource assetSource) { mAssetSource = assetSource; }
  AssetSource GetAssetSource() const { return mAssetSource; }
  // Prepares bundle mode; nothing to do in package mode.
  void Initialize();

  // The node of the asset at the path, loaded now or taken from the cache; null
  // for an empty path. A package path with nothing behind it gives a node
  // without object (callers test assetObject), and that node is cached too.
  std::shared_ptr<TarnAssetNode> LoadAsset(std::string_view assetPathFileName);

  // Records a package-mode scene load for Update to watch.
  void AddSceneAsyncTask(SceneAsyncTask task);
  // Once per frame: reports progress of recorded scene loads and finishes the
  // ones that are done (walking from the last to the first).
  void Update();

  // Forgets, by path, every cached asset that nothing uses.
  void GarbageCollect();
  // Empties the cache.
  void Clear();
  // Clear(); a later Initialize() starts afresh.
  void Destroy();

  size_t GetCachedPathCount() const { return mAssetCache.PathCount(); }

private:
  std::shared_ptr<TarnAssetNode> LoadPackageAsset(std::string_view assetPathFileName);
  static bool IsSafeAssetPath(std::string_view assetPathFileName);

  AssetSource mAssetSource = AssetSource::package;
  bool mBundleWarningShown = false; // bundle mode without bundle store, told once
  std::vector<SceneAsyncTask> mSceneAsyncTaskList;
  TarnAssetCache mAssetCache;
};
