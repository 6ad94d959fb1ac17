/*
 * Keeps a graph of bundle nodes, linked both ways between a bundle and its dependencies, and loads
 * and unloads bundles by walking it. A request turns an asset path into a bundle path, finds or
 * makes the node, and loads dependencies before the bundle itself, either at once or through a
 * queue that Update empties. The manifest has to be read before nodes are made, because links are
 * set only when a node is created. The dictionary owns the nodes, which refer to each other
 * weakly. Unloading follows the reference counts of the assets and then clears outdated entries
 * from the path cache.
 */
#include "game/Package/AssetManager/TarnAssetBundleManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

// SetPersistentRootPath has to come first if the persistent manifest is to be found. A repeated
// call sets the paths again but keeps a manifest already loaded.
void TarnAssetBundleManager::Initialize() {
  mStreamingAssetsRootPath =
      Engine::Application::StreamingAssetsPath() / TarnCommon::AssetBundleDirectoryName;
  mStreamingAssetsResourcesPath =
      Engine::Application::StreamingAssetsPath() / TarnCommon::AssetBundleResourcesPath;
  if (!mAssetBundleManifest) {
    LoadManifest();
  }
}

void TarnAssetBundleManager::LoadManifest() {
  const std::string name(TarnCommon::ManifestAssetBundleName);
  std::error_code ec;
  const fs::path persistent = mPersistentRootPath / name;
  // With an empty root the joined path would be the bare file name, looked up in the working
  // directory, so the root is tested first.
  const fs::path file = !mPersistentRootPath.empty() && fs::is_regular_file(persistent, ec)
                            ? persistent
                            : mStreamingAssetsRootPath / name;
  mManifestAssetBundle = Engine::AssetBundle::LoadFromFile(file);
  if (!mManifestAssetBundle) {
    Engine::Log::ErrorF("Tarn: no bundle manifest at {}; bundles load without their dependencies",
                        file.string());
    return;
  }
  mAssetBundleManifest = Engine::AssetBundleManifest::FromBundle(*mManifestAssetBundle);
}

std::shared_ptr<TarnAssetBundleNode>
TarnAssetBundleManager::FindAssetBundleNode(std::string_view relativePathFileName) const {
  auto found = mAssetBundleNodeDictionary.find(relativePathFileName);
  return found == mAssetBundleNodeDictionary.end() ? nullptr : found->second;
}

std::shared_ptr<TarnAssetBundleNode>
TarnAssetBundleManager::GetAddAssetBundleNode(std::string_view relativePathFileName) {
  std::string relative(relativePathFileName);
  // Both spellings of a path must lead to one node, or the same bundle would be loaded twice with
  // separate asset lists.
  std::replace(relative.begin(), relative.end(), '\\', '/');
  if (auto existing = FindAssetBundleNode(relative)) {
    return existing;
  }
  auto node = std::make_shared<TarnAssetBundleNode>();
  node->relativePathFileName = relative;
  node->persistentPathFileName = mPersistentRootPath.empty() ? "" : (mPersistentRootPath / relative).string();
  node->streamingAssetsPathFileName = (mStreamingAssetsRootPath / relative).string();
  node->assetBundleManager = this;
  // Registered before its dependencies are linked, so a cycle in the manifest ends here.
  mAssetBundleNodeDictionary.emplace(relative, node);
  if (mAssetBundleManifest) {
    // If A depends on B, the recursive call makes B with its own links; then B enters A's
    // dependency list and A enters B's reference list. Loading follows the first list, the check
    // before unloading the second.
    for (const std::string& dependencyPath : mAssetBundleManifest->GetDirectDependencies(relative)) {
      auto dependency = GetAddAssetBundleNode(dependencyPath);
      // A bundle listed as its own dependency would otherwise appear in its own reference list and
      // never count as a root in GarbageCollect.
      if (dependency == node) {
        continue;
      }
      auto same = [&](const std::weak_ptr<TarnAssetBundleNode>& item) { return item.lock() == dependency; };
      if (std::none_of(node->dependencyAssetBundleNodeList.begin(), node->dependencyAssetBundleNodeList.end(),
                       same)) {
        node->dependencyAssetBundleNodeList.push_back(dependency);
      }
      auto isNode = [&](const std::weak_ptr<TarnAssetBundleNode>& item) { return item.lock() == node; };
      if (std::none_of(dependency->referenceAssetBundleNodeList.begin(),
                       dependency->referenceAssetBundleNodeList.end(), isNode)) {
        dependency->referenceAssetBundleNodeList.push_back(node);
      }
    }
  }
  return node;
}

// Loads depth first, each node once: if A needs B and C, and both need D, the order is D, B, C, A.
// A node already visited counts as success, which ends cycles. The first failure stops the walk
// before the root is loaded; dependencies loaded until then stay loaded.
bool TarnAssetBundleManager::LoadWithDependencies(const std::shared_ptr<TarnAssetBundleNode>& root) {
  std::set<const TarnAssetBundleNode*> visited;
  auto load = [&](auto&& self, const std::shared_ptr<TarnAssetBundleNode>& node) -> bool {
    if (!visited.insert(node.get()).second) {
      return true;
    }
    for (const auto& weak : node->dependencyAssetBundleNodeList) {
      if (auto dependency = weak.lock(); dependency && !self(self, dependency)) {
        return false;
      }
    }
    return node->LoadAssetBundle();
  };
  return load(load, root);
}

// The same walk without loading anything; it stops at the first bundle that is not loaded.
bool TarnAssetBundleManager::IsLoadedWithDependencies(
    const std::shared_ptr<TarnAssetBundleNode>& root) const {
  std::set<const TarnAssetBundleNode*> visited;
  auto loaded = [&](auto&& self, const TarnAssetBundleNode& node) -> bool {
    if (!visited.insert(&node).second) {
      return true;
    }
    if (!node.IsLoaded()) {
      return false;
    }
    return std::all_of(node.dependencyAssetBundleNodeList.begin(), node.dependencyAssetBundleNodeList.end(),
                       [&](const auto& weak) {
                         auto dependency = weak.lock();
                         return !dependency || self(self, *dependency);
                       });
  };
  return loaded(loaded, *root);
}

std::shared_ptr<TarnAssetBundleNode>
TarnAssetBundleManager::LoadBundleOf(std::string_view assetPathFileName) {
  const std::string bundlePath = TarnCommon::GetAssetBundlePathFileName(assetPathFileName);
  if (bundlePath.empty()) {
    Engine::Log::ErrorF(
        "Tarn: \"{}\" lies in no bundle (no bundle folder such as prefab or txt in its path); "
        "move it under one, or mark it as a package asset with \"_p\"",
        assetPathFileName);
    return nullptr;
  }
  // The node stays registered even when loading fails, so a later request tries the file again.
  auto node = GetAddAssetBundleNode(bundlePath);
  return LoadWithDependencies(node) ? node : nullptr;
}

std::shared_ptr<TarnAssetNode> TarnAssetBundleManager::LoadAsset(std::string_view assetPathFileName) {
  // A hit is returned without checking its bundle. This holds only because GarbageCollect and
  // Clear remove outdated entries after they unload.
  if (auto known = mAssetPathNodeDictionary.find(assetPathFileName);
      known != mAssetPathNodeDictionary.end()) {
    return known->second;
  }
  auto node = LoadBundleOf(assetPathFileName);
  if (!node) {
    return nullptr;
  }
  auto asset = node->LoadAsset(TarnCommon::GetAssetName(assetPathFileName));
  // Only a found asset is remembered; a missing one is looked up again on each request.
  if (asset) {
    mAssetPathNodeDictionary.emplace(std::string(assetPathFileName), asset);
  }
  return asset;
}

std::optional<std::vector<unsigned char>>
TarnAssetBundleManager::LoadAssetBytes(std::string_view assetPathFileName, Engine::ResourceKind kind) {
  auto node = LoadBundleOf(assetPathFileName);
  if (!node) {
    return std::nullopt;
  }
  const std::string assetName = TarnCommon::GetAssetName(assetPathFileName);
  // An atlas document and its image may share a name: the kind's own extension decides.
  for (const std::string& extension : Engine::Resources::Extensions(kind)) {
    // Reads straight from the bundle, so no reference count protects it: the next GarbageCollect
    // may unload the bundle, while the returned bytes belong to the caller.
    if (auto bytes = node->assetBundle->LoadBytes(assetName + extension)) {
      return bytes;
    }
  }
  Engine::Log::ErrorF("Tarn: bundle \"{}\" has no asset \"{}\"", node->relativePathFileName, assetName);
  return std::nullopt;
}

std::vector<std::string> TarnAssetBundleManager::FindUnreadableAssetBundles() {
  std::vector<std::string> unreadable;
  // Without a manifest the list is empty because nothing was checked, not because every bundle can
  // be read.
  if (!mAssetBundleManifest) {
    return unreadable;
  }
  for (const std::string& bundle : mAssetBundleManifest->GetAllAssetBundles()) {
    const auto node = GetAddAssetBundleNode(bundle);
    if (!node->IsLoaded() && !Engine::AssetBundle::LoadFromFile(node->ChooseFile())) {
      unreadable.push_back(node->ChooseFile());
    }
  }
  return unreadable;
}

// Checking that the bundle is loaded is not enough: it may stay loaded for another asset after
// this one was erased from its list, or have been loaded again with new asset nodes.
void TarnAssetBundleManager::ForgetUnloadedAssetPaths() {
  std::erase_if(mAssetPathNodeDictionary, [](const auto& item) {
    auto bundle = item.second->assetBundleNode.lock();
    return !bundle || !bundle->IsLoaded() ||
           std::find(bundle->assetNodeList.begin(), bundle->assetNodeList.end(), item.second) ==
               bundle->assetNodeList.end();
  });
}

void TarnAssetBundleManager::RequestLoad(const std::shared_ptr<TarnAssetBundleNode>& node) {
  if (!node->IsLoading()) {
    // The flag goes with the queue entry and is cleared when Update takes that entry, so a node
    // waits in the queue only once.
    node->assetBundleCreateRequest = true;
    mLoadQueue.push_back(node);
  }
}

void TarnAssetBundleManager::RequestWithDependencies(const std::shared_ptr<TarnAssetBundleNode>& node) {
  // Dependencies are asked for first, so they finish first.
  std::set<const TarnAssetBundleNode*> visited;
  auto request = [&](auto&& self, const std::shared_ptr<TarnAssetBundleNode>& current) -> void {
    if (!visited.insert(current.get()).second) {
      return;
    }
    for (const auto& weak : current->dependencyAssetBundleNodeList) {
      if (auto dependency = weak.lock()) {
        self(self, dependency);
      }
    }
    // The requested node is queued even if it is loaded and only a dependency is not, because
    // Update serves the waiting tasks of queued nodes alone.
    if (!current->IsLoaded() || current == node) {
      RequestLoad(current);
    }
  };
  request(request, node);
}

void TarnAssetBundleManager::LoadAssetAsync(std::string_view assetPathFileName,
                                            LoadAssetAction loadAssetAction) {
  const std::string bundlePath = TarnCommon::GetAssetBundlePathFileName(assetPathFileName);
  if (bundlePath.empty()) {
    Engine::Log::ErrorF("Tarn: \"{}\" lies in no bundle; nothing is loaded", assetPathFileName);
    return;
  }
  auto node = GetAddAssetBundleNode(bundlePath);
  const std::string assetName = TarnCommon::GetAssetName(assetPathFileName);
  if (IsLoadedWithDependencies(node)) {
    if (auto asset = node->LoadAsset(assetName); asset && loadAssetAction) {
      loadAssetAction(asset);
    }
    return;
  }
  RequestWithDependencies(node);
  node->mPendingLoadAssetTaskList.push_back({assetName, std::move(loadAssetAction)});
}

void TarnAssetBundleManager::Update() {
  // Callbacks may ask for more loads. Those go into the emptied member queue and wait for the next
  // Update, leaving the loop's own list unchanged.
  auto queue = std::move(mLoadQueue);
  mLoadQueue.clear();
  for (const auto& weak : queue) {
    auto node = weak.lock();
    if (!node) {
      continue;
    }
    // Cleared before the callbacks run, so that one of them can queue this node again.
    node->assetBundleCreateRequest = false;
    node->LoadAssetBundle();
    auto tasks = std::move(node->mPendingLoadAssetTaskList);
    node->mPendingLoadAssetTaskList.clear();
    for (auto& task : tasks) {
      std::shared_ptr<TarnAssetNode> asset;
      // Dependencies stand earlier in the queue, but one may have failed, so the whole chain is
      // checked for each task. On failure the callback still runs, with null.
      if (LoadWithDependencies(node)) {
        asset = node->LoadAsset(task.assetName);
      }
      if (task.loadAssetAction) {
        task.loadAssetAction(asset);
      }
    }
    if (node->mLoadSceneTask) {
      if (LoadWithDependencies(node)) {
        StartScene(std::move(node->mLoadSceneTask));
      }
      node->mLoadSceneTask.reset();
    }
  }
}

bool TarnAssetBundleManager::LoadSceneBundle(std::string_view scenePathFileName) {
  const std::string bundlePath = TarnCommon::GetAssetBundlePathFileName(scenePathFileName);
  if (bundlePath.empty()) {
    Engine::Log::ErrorF(
        "Tarn: scene \"{}\" lies in no bundle; put it under a token folder such as .../engine/",
        scenePathFileName);
    return false;
  }
  return LoadWithDependencies(GetAddAssetBundleNode(bundlePath));
}

void TarnAssetBundleManager::LoadSceneAsync(std::string_view scenePathFileName,
                                            std::unique_ptr<TarnLoadSceneTask> task,
                                            TarnSceneLoadStarter starter) {
  const std::string bundlePath = TarnCommon::GetAssetBundlePathFileName(scenePathFileName);
  if (bundlePath.empty()) {
    Engine::Log::ErrorF(
        "Tarn: scene \"{}\" lies in no bundle; put it under a token folder such as .../engine/",
        scenePathFileName);
    return;
  }
  // Stored before the loaded check because StartScene reads the member. One starter is kept, so
  // the latest also serves scene tasks that are still waiting.
  mSceneLoadStarter = std::move(starter);
  auto node = GetAddAssetBundleNode(bundlePath);
  if (IsLoadedWithDependencies(node)) {
    StartScene(std::move(task));
    return;
  }
  // A newer request for the same bundle's scene replaces the waiting one.
  node->mLoadSceneTask = std::move(task);
  RequestWithDependencies(node);
}

void TarnAssetBundleManager::StartScene(std::unique_ptr<TarnLoadSceneTask> task) {
  task->asyncOperation =
      mSceneLoadStarter ? mSceneLoadStarter(task->sceneName, task->loadSceneMode) : nullptr;
  // A refused start drops the new task and leaves the current scene task as it was.
  if (!task->asyncOperation) {
    Engine::Log::ErrorF("Tarn: scene \"{}\" cannot be loaded: the engine knows no such scene",
                        task->sceneName);
    return;
  }
  mLoadSceneTask = std::move(task);
}

bool TarnAssetBundleManager::IsNeededByRetainedAsset(const TarnAssetBundleNode& node) const {
  // Every bundle that needs this one, directly or through others: unloading a bundle under a
  // retained asset of any of them would pull it from under that asset.
  std::set<const TarnAssetBundleNode*> visited;
  auto needed = [&](auto&& self, const TarnAssetBundleNode& current) -> bool {
    // If A needs B and B needs C, a retained asset in A keeps C: the walk goes from C to B, finds
    // nothing retained there, and goes on to A.
    for (const auto& weak : current.referenceAssetBundleNodeList) {
      auto user = weak.lock();
      if (!user || !visited.insert(user.get()).second) {
        continue;
      }
      if (user->HasRetainedAsset() || self(self, *user)) {
        return true;
      }
    }
    return false;
  };
  return needed(needed, node);
}

void TarnAssetBundleManager::CheckUnloadChain(const std::shared_ptr<TarnAssetBundleNode>& node) {
  // Returning here skips the dependencies too, since whatever needs this bundle also needs
  // everything below it.
  if (IsNeededByRetainedAsset(*node)) {
    return;
  }
  auto& assets = node->assetNodeList;
  // Goes backwards so that an erase does not shift entries still to be checked: with counts 0, 2,
  // 0 the last goes, the middle stays, the first goes.
  for (size_t i = assets.size(); i-- > 0;) {
    if (assets[i]->referenceCount <= 0) {
      assets.erase(assets.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (!node->HasRetainedAsset() && node->IsLoaded()) {
    node->Unload();
  }
  for (const auto& weak : node->dependencyAssetBundleNodeList) {
    if (auto dependency = weak.lock()) {
      CheckUnloadChain(dependency);
    }
  }
}

void TarnAssetBundleManager::GarbageCollect() {
  std::vector<std::shared_ptr<TarnAssetBundleNode>> roots;
  // Starting from bundles that no other refers to, users are checked before what they need. A
  // dependency shared by two roots is checked under both and stays while either has a retained
  // asset.
  for (const auto& [path, node] : mAssetBundleNodeDictionary) {
    if (node->referenceAssetBundleNodeList.empty()) {
      roots.push_back(node);
    }
  }
  for (const auto& root : roots) {
    CheckUnloadChain(root);
  }
  ForgetUnloadedAssetPaths();
}

void TarnAssetBundleManager::Clear() {
  // Unloads whatever the reference counts say. Requests still waiting are dropped without a
  // callback.
  for (const auto& [path, node] : mAssetBundleNodeDictionary) {
    node->Unload();
  }
  mAssetBundleNodeDictionary.clear();
  mAssetPathNodeDictionary.clear();
  mLoadQueue.clear();
  mLoadSceneTask.reset();
}

void TarnAssetBundleManager::Destroy() {
  Clear();
  mManifestAssetBundle.reset();
  // Initialize reads a manifest only when none is held, so without this reset it would keep the
  // old one.
  mAssetBundleManifest.reset();
}
