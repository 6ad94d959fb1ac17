#pragma once

#include "engine/assets/AssetBundle.h"
#include "game/Package/AssetManager/TarnAssetNode.h"
#include "game/Package/AssetManager/TarnLoadSceneTask.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TarnAssetBundleManager;

// One bundle file: where it lives, whether it is loaded, the assets taken from it and the
// bundles it needs and that need it.
class TarnAssetBundleNode : public std::enable_shared_from_this<TarnAssetBundleNode> {
public:
  using LoadAssetAction = std::function<void(std::shared_ptr<TarnAssetNode>)>;
  struct PendingLoadAssetTask {
    std::string assetName;
    LoadAssetAction loadAssetAction;
  };

  std::string relativePathFileName;        // bundle path relative to the bundle folder, "/"-separated
  std::string persistentPathFileName;      // persistent data folder / "assetbundles" / relative path
  std::string streamingAssetsPathFileName; // streaming-assets folder / "assetbundles" / relative path
  std::unique_ptr<Engine::AssetBundle> assetBundle;          // null while not loaded
  std::vector<std::shared_ptr<TarnAssetNode>> assetNodeList; // assets loaded from this bundle
  std::vector<std::weak_ptr<TarnAssetBundleNode>> dependencyAssetBundleNodeList; // bundles this one needs
  std::vector<std::weak_ptr<TarnAssetBundleNode>> referenceAssetBundleNodeList;  // bundles that need this one
  TarnAssetBundleManager* assetBundleManager = nullptr;                          // owner; outlives its nodes
  bool assetBundleCreateRequest = false;                       // an asynchronous load was asked for
  std::vector<PendingLoadAssetTask> mPendingLoadAssetTaskList; // asset requests waiting for the bundle
  std::unique_ptr<TarnLoadSceneTask> mLoadSceneTask;           // a scene request waiting for the bundle

  bool IsLoaded() const { return assetBundle != nullptr; }
  bool IsLoading() const { return assetBundleCreateRequest; }
  // Reads the bundle file, the persistent copy when there is one; false (logged) when it
  // cannot be read.
  bool LoadAssetBundle();
  // Unloads the bundle and forgets the assets taken from it.
  void Unload();
  // The node of a loaded asset of this bundle, taken from its list or read now; null when
  // the bundle is not loaded or has no such asset.
  std::shared_ptr<TarnAssetNode> LoadAsset(const std::string& assetName);
  bool HasRetainedAsset() const;
  // The file the bundle is read from: the persistent copy when it exists.
  std::string ChooseFile() const;
};
