#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "game/Package/AssetManager/TarnAssetBundleNode.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The bundle side of the asset manager: the manifest, one node per bundle file, bundle
// loads with their dependencies (at once or on the next Update), and the unloading of
// bundles nothing uses. Main thread only.
class TarnAssetBundleManager {
public:
  using LoadAssetAction = TarnAssetBundleNode::LoadAssetAction;

  void SetPersistentRootPath(std::filesystem::path root, std::filesystem::path resources) {
    mPersistentRootPath = std::move(root);
    mPersistentResourcesPath = std::move(resources);
  }
  // The streaming root and resources paths, then the manifest unless one is loaded: the
  // persistent copy of "assetbundles" when it exists, else the streaming one.
  void Initialize();
  bool HasManifest() const { return mAssetBundleManifest.has_value(); }
  const std::optional<Engine::AssetBundleManifest>& GetManifest() const { return mAssetBundleManifest; }

  // The node of a bundle path ("\" taken as "/"), made and linked to its dependencies on first use.
  std::shared_ptr<TarnAssetBundleNode> GetAddAssetBundleNode(std::string_view relativePathFileName);
  std::shared_ptr<TarnAssetBundleNode> FindAssetBundleNode(std::string_view relativePathFileName) const;

  // The asset's node, its bundle loaded after its dependencies (depth first); null when the
  // path lies in no bundle, a bundle cannot be read or the bundle has no such asset.
  std::shared_ptr<TarnAssetNode> LoadAsset(std::string_view assetPathFileName);
  // The bytes of the asset as the engine reads it (its kind's file extensions tried first, then
  // its name alone), its bundle loaded as for LoadAsset; no node is kept for it. Empty (logged)
  // when the path lies in no bundle, a bundle cannot be read or the bundle has no such asset.
  std::optional<std::vector<unsigned char>> LoadAssetBytes(std::string_view assetPathFileName,
                                                           Engine::ResourceKind kind);
  // The same without blocking: with everything loaded the callback runs at once; otherwise
  // the bundles load on the next Update, which then calls back (with null when the asset
  // is missing after all). A path in no bundle calls nothing.
  void LoadAssetAsync(std::string_view assetPathFileName, LoadAssetAction loadAssetAction);
  // Finishes the asynchronous bundle loads asked for so far and serves their waiting requests.
  void Update();

  // Loads the scene's bundle after its dependencies (on the next Update unless they are
  // loaded), then starts the scene through `starter`; the task becomes the current scene
  // task, which Tarn::Update watches. A path in no bundle is logged and does nothing.
  void LoadSceneAsync(std::string_view scenePathFileName, std::unique_ptr<TarnLoadSceneTask> task,
                      TarnSceneLoadStarter starter);
  // The scene load under way, or null.
  TarnLoadSceneTask* GetLoadSceneTask() const { return mLoadSceneTask.get(); }
  void ClearLoadSceneTask() { mLoadSceneTask.reset(); }
  // Loads the bundle of a scene path with its dependencies now; false (logged) when it cannot.
  bool LoadSceneBundle(std::string_view scenePathFileName);

  // The files of the bundles the manifest lists that cannot be read now (missing, cut, damaged
  // or made with another key), each one logged with its path; none without a manifest. Reads
  // every bundle that is not loaded once and lets it go again.
  std::vector<std::string> FindUnreadableAssetBundles();

  // Unloads every bundle that no retained asset needs any more.
  void GarbageCollect();
  // Unloads every bundle and forgets every node.
  void Clear();
  // Clear(), then forgets the manifest; the next Initialize() reads it again.
  void Destroy();

private:
  bool LoadWithDependencies(const std::shared_ptr<TarnAssetBundleNode>& node);
  // The bundle of an asset path, loaded after its dependencies; null (logged) when the path
  // lies in no bundle or a bundle cannot be read.
  std::shared_ptr<TarnAssetBundleNode> LoadBundleOf(std::string_view assetPathFileName);
  bool IsLoadedWithDependencies(const std::shared_ptr<TarnAssetBundleNode>& node) const;
  void RequestLoad(const std::shared_ptr<TarnAssetBundleNode>& node);
  bool IsNeededByRetainedAsset(const TarnAssetBundleNode& node) const;
  void CheckUnloadChain(const std::shared_ptr<TarnAssetBundleNode>& node);
  void LoadManifest();
  void ForgetUnloadedAssetPaths();
  void StartScene(std::unique_ptr<TarnLoadSceneTask> task);
  void RequestWithDependencies(const std::shared_ptr<TarnAssetBundleNode>& node);

  std::filesystem::path mPersistentRootPath;      // persistent data folder / "assetbundles"
  std::filesystem::path mPersistentResourcesPath; // persistent data folder / "assetbundles/assets/resources/"
  std::filesystem::path mStreamingAssetsRootPath; // streaming-assets folder / "assetbundles"
  std::filesystem::path
      mStreamingAssetsResourcesPath; // streaming-assets folder / "assetbundles/assets/resources/"
  std::map<std::string, std::shared_ptr<TarnAssetBundleNode>, std::less<>>
      mAssetBundleNodeDictionary; // relative bundle path -> node
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  // Asset path -> node of an asset whose bundle is loaded, so that a repeated request costs
  // one lookup; forgotten when the asset leaves its bundle.
  std::unordered_map<std::string, std::shared_ptr<TarnAssetNode>, PathHash, std::equal_to<>>
      mAssetPathNodeDictionary;
  std::unique_ptr<TarnLoadSceneTask> mLoadSceneTask; // the scene load under way
  TarnSceneLoadStarter mSceneLoadStarter;            // the engine's scene load, for waiting scene tasks
  std::vector<std::weak_ptr<TarnAssetBundleNode>> mLoadQueue;      // asynchronous loads, in the order asked
  std::unique_ptr<Engine::AssetBundle> mManifestAssetBundle;       // the manifest bundle while loaded
  std::optional<Engine::AssetBundleManifest> mAssetBundleManifest; // bundles and their direct dependencies
};
