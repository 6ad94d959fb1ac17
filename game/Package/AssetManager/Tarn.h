#pragma once

#include "game/Package/AssetManager/AssetSource.h"
#include "game/Package/AssetManager/TarnAssetBundleManager.h"
#include "game/Package/AssetManager/TarnAssetCache.h"
#include "game/Package/AssetManager/TarnAssetNode.h"
#include "game/Package/AssetManager/TarnCommon.h"
#include "game/Package/AssetManager/TarnLoadSceneTask.h"
#include "game/Package/Utility/Singleton.h"

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class WebRequest;
} // namespace Engine

// The asset manager: every asset of the game is loaded by its path (relative,
// "/"-separated, without extension) through this one object, which caches
// what it loaded. Main thread only.
//
// Package mode reads the packaged resources through Engine::Resources (files
// under the resources folder; an asset path tries ".txt", ".json", ".bytes",
// then the path as it stands). Bundle mode reads bundle files under
// "assetbundles" in the persistent data folder (newer copies) or the
// streaming-assets folder, grouped by the folder conventions of TarnCommon;
// paths with "_p" always come from the package.
class Tarn : public Singleton<Tarn> {
public:
  static constexpr std::string_view PackageAssetTail = TarnCommon::PackageAssetTail;
  using LoadAssetAction = std::function<void(std::shared_ptr<TarnAssetNode>)>;

  // A scene load recorded in package mode, watched by Update.
  struct SceneAsyncTask {
    std::function<float()> progress;                    // 0 to 1; 1 or more means finished
    std::function<void(float)> loadSceneProgressAction; // may be empty
    std::function<void()> loadSceneFinishedAction;
  };

  // Every load of the engine (prefabs, atlases, images, sounds, documents) goes through
  // ReadResource from the moment the manager exists.
  Tarn();
  ~Tarn();
  Tarn(const Tarn&) = delete;
  Tarn& operator=(const Tarn&) = delete;

  // The bytes of the asset at the path as the engine reads it: the packaged file in package
  // mode and for package paths, otherwise from its bundle. Empty (logged) when there is none.
  std::optional<std::vector<unsigned char>> ReadResource(std::string_view assetPathFileName,
                                                         Engine::ResourceKind kind);

  void SetAssetSource(AssetSource assetSource) { mAssetSource = assetSource; }
  AssetSource GetAssetSource() const { return mAssetSource; }
  // Bundle mode only: the persistent paths, the decryption key when bundles are protected,
  // and the bundle manifest.
  void Initialize();

  // The node of the asset at the path, loaded now or taken from the cache; null
  // for an empty path. A package path with nothing behind it gives a node
  // without object (callers test assetObject), and that node is cached too.
  // In bundle mode null when the path lies in no bundle or its bundle or asset is missing.
  // A sprite atlas document comes with its `spriteAtlas` made.
  std::shared_ptr<TarnAssetNode> LoadAsset(std::string_view assetPathFileName);
  // The same, the asset read as an image: the node's `sprite` covers the whole image
  // (package images are the PNG file at the path).
  std::shared_ptr<TarnAssetNode> LoadSprite(std::string_view assetPathFileName);
  // Calls back on the main thread: at once for an asset already at hand, otherwise from a
  // later Update. Package paths always call back (the node may have no object); a bundle
  // asset that turns out missing calls back with null.
  void LoadAssetAsync(std::string_view assetPathFileName, LoadAssetAction loadAssetAction);

  // Fetches the streaming-assets file at the path (relative to the streaming-assets folder,
  // with its extension) through the TarnAssetLoader of the start scene; nothing happens
  // without that loader, an empty path or a callback.
  void LoadStreamingAssetAsync(std::string_view assetPathFileName,
                               std::function<void(Engine::WebRequest&, const std::any&)> loadAssetAction,
                               std::any customObject = {});

  // A copy of a loaded prefab asset in the current scene; its asset counts one more use
  // until DestroyInstance. Null for objects the cache does not hold or that are no prefab.
  Engine::GameObject* Instantiate(const TextAsset* assetObject);
  // Destroys a copy made by Instantiate and takes its use from its asset; other objects
  // are left alone.
  void DestroyInstance(Engine::GameObject* instanceObject);

  // The engine's load of a scene by name (the engine object that owns scenes sets it).
  void SetSceneLoadStarter(TarnSceneLoadStarter starter) { mSceneLoadStarter = std::move(starter); }
  // Loads the scene named by the path's file name; in bundle mode its bundle (with its
  // dependencies) is loaded first. False (logged) when the bundle or the scene cannot be had.
  bool LoadScene(std::string_view scenePathFileName, LoadSceneMode loadSceneMode = LoadSceneMode::Single);
  // The same without blocking: Update reports progress and calls `loadSceneAction` once the
  // scene is there. Needs a path and a finished callback.
  void LoadSceneAsync(std::string_view scenePathFileName, std::function<void(float)> loadSceneProgressAction,
                      std::function<void()> loadSceneAction,
                      LoadSceneMode loadSceneMode = LoadSceneMode::Single);

  // Records a package-mode scene load for Update to watch.
  void AddSceneAsyncTask(SceneAsyncTask task);
  // Once per frame: finishes asynchronous loads, reports progress of recorded
  // scene loads and finishes the ones that are done (walking from the last to the first).
  void Update();

  // Forgets every cached asset that nothing uses; in bundle mode unloads the bundles no
  // used asset needs.
  void GarbageCollect();
  // Empties the cache; in bundle mode unloads every bundle and forgets it.
  void Clear();
  // Clear() and forgets the manifest; a later Initialize() reads it again.
  void Destroy();

  // Whether the persistent resources folder exists.
  bool IsResourcesFolderStructExist() const;
  // Makes the folder of every bundle the manifest names under the persistent root.
  void DuplicateResourcesFolderStruct();

  size_t GetCachedPathCount() const { return mAssetCache.PathCount(); }
  size_t GetInstanceCount() const { return mAssetCache.InstanceCount(); }
  TarnAssetBundleManager& GetAssetBundleManager() { return mAssetBundleManager; }

private:
  struct PackageLoadTask {
    std::string assetPathFileName;
    LoadAssetAction loadAssetAction;
  };

  bool UsesPackage(std::string_view assetPathFileName) const {
    return mAssetSource == AssetSource::package || TarnCommon::IsPackageAssetPath(assetPathFileName);
  }
  std::shared_ptr<TarnAssetNode> LoadPackageAsset(std::string_view assetPathFileName);
  void WatchBundleSceneTask();
  std::function<float()> StartScene(std::string_view scenePathFileName, LoadSceneMode loadSceneMode) const;
  static void MakeSprite(TarnAssetNode& node, std::string_view assetPathFileName);
  static bool IsSafeAssetPath(std::string_view assetPathFileName);
  static std::shared_ptr<TarnAssetNode> RefusedNode(std::string_view assetPathFileName);

  AssetSource mAssetSource = AssetSource::package;
  TarnAssetBundleManager mAssetBundleManager;
  std::filesystem::path mPersistentRootPath;      // persistent data folder / "assetbundles"
  std::filesystem::path mPersistentResourcesPath; // persistent data folder / "assetbundles/assets/resources/"
  std::vector<SceneAsyncTask> mSceneAsyncTaskList;
  std::vector<PackageLoadTask> mPackageLoadTaskList; // package loads finished by the next Update
  TarnAssetCache mAssetCache;
  TarnSceneLoadStarter mSceneLoadStarter; // the engine's scene load; empty: no scenes to load
};
