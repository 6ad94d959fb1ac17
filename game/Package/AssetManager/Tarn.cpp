/*
 * Loads assets by path from the package or from bundles, as UsesPackage decides, and shares the
 * resulting nodes through mAssetCache. The constructor installs ReadResource as the engine's
 * reader, so the engine's own loads follow the same choice. Package loads and scene loads that
 * cannot finish at once are recorded, and Update carries them on and runs their callbacks. For
 * bundles, SetAssetSource has to come before Initialize, which does nothing in package mode.
 */
#include "game/Package/AssetManager/Tarn.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/FileUri.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Graphics.h"
#include "game/Package/AssetManager/TarnAssetDecoder.h"
#include "game/Package/AssetManager/TarnAssetLoader.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

Tarn::Tarn() {
  Engine::Resources::SetReader([this](std::string_view assetPathFileName, Engine::ResourceKind kind) {
    return ReadResource(assetPathFileName, kind);
  });
}

Tarn::~Tarn() {
  // The installed reader holds this, so it is taken out before the manager is gone.
  Engine::Resources::SetReader({});
}

std::optional<std::vector<unsigned char>> Tarn::ReadResource(std::string_view assetPathFileName,
                                                             Engine::ResourceKind kind) {
  if (!IsSafeAssetPath(assetPathFileName)) {
    // Called for its log line; the node it returns is dropped.
    RefusedNode(assetPathFileName);
    return std::nullopt;
  }
  if (UsesPackage(assetPathFileName)) {
    return Engine::Resources::ReadFile(assetPathFileName, kind);
  }
  return mAssetBundleManager.LoadAssetBytes(assetPathFileName, kind);
}

void Tarn::Initialize() {
  if (mAssetSource != AssetSource::assetBundle) {
    return;
  }
  mPersistentRootPath = Engine::Application::PersistentDataPath() / TarnCommon::AssetBundleDirectoryName;
  mPersistentResourcesPath = Engine::Application::PersistentDataPath() / TarnCommon::AssetBundleResourcesPath;
  mAssetBundleManager.SetPersistentRootPath(mPersistentRootPath, mPersistentResourcesPath);
  // The folders and the key are in place before the manager's own Initialize goes for the
  // manifest.
  if (TarnCommon::EnableProtection()) {
    Engine::AssetBundle::SetDecryptionKey(TarnCommon::AssetBundleEncryptKey());
  }
  mAssetBundleManager.Initialize();
}

// Gives a node without an object, so callers that test assetObject treat a refused path like an
// asset that was not found.
std::shared_ptr<TarnAssetNode> Tarn::RefusedNode(std::string_view assetPathFileName) {
  // Asset paths come from tables and maps; they must stay inside the resources.
  Engine::Log::ErrorF("Tarn: refused asset path \"{}\": use a relative path without \"..\"",
                      assetPathFileName);
  auto node = std::make_shared<TarnAssetNode>();
  node->assetPathFileName = std::string(assetPathFileName);
  return node;
}

std::shared_ptr<TarnAssetNode> Tarn::LoadAsset(std::string_view assetPathFileName) {
  if (assetPathFileName.empty()) {
    return nullptr;
  }
  if (auto cached = mAssetCache.GetByPath(assetPathFileName)) {
    return cached;
  }
  std::shared_ptr<TarnAssetNode> node;
  if (!IsSafeAssetPath(assetPathFileName)) {
    node = RefusedNode(assetPathFileName);
  } else if (UsesPackage(assetPathFileName)) {
    node = LoadPackageAsset(assetPathFileName);
  } else {
    node = mAssetBundleManager.LoadAsset(assetPathFileName);
    // A null returns before the cache is touched, so a missing bundle asset is tried again at the
    // next call, while an empty package node is added below.
    if (!node) {
      return nullptr;
    }
    if (!node->spriteAtlas && node->assetObject &&
        TarnAssetDecoder::IsSpriteAtlasText(node->assetObject->GetText())) {
      // The engine's reader, through ReadResource: one texture however the atlas is asked for.
      node->spriteAtlas = Engine::Graphics::LoadAtlas(assetPathFileName);
    }
  }
  mAssetCache.Add(node);
  return node;
}

std::shared_ptr<TarnAssetNode> Tarn::LoadSprite(std::string_view assetPathFileName) {
  auto node = LoadAsset(assetPathFileName);
  // LoadAsset gives a node even for a refused path, so the path is checked again before MakeSprite
  // may read a file.
  if (node && !node->sprite.IsValid() && IsSafeAssetPath(assetPathFileName)) {
    MakeSprite(*node, assetPathFileName);
    mAssetCache.Add(node); // a package image found only now is known by its object from here on
  }
  return node;
}

void Tarn::MakeSprite(TarnAssetNode& node, std::string_view assetPathFileName) {
  // An image at the path takes the place of a document LoadAsset found under the same name, so the
  // sprite is made from image bytes. If no image can be read, the node stays without a sprite.
  if (node.assetSource == AssetSource::package) {
    // Package images are PNG files, which the document extensions do not cover.
    if (Engine::Resources::Resolve(assetPathFileName, Engine::ResourceKind::Image) || !node.assetObject) {
      auto bytes = Engine::Resources::ReadFile(assetPathFileName, Engine::ResourceKind::Image);
      if (!bytes) {
        return;
      }
      node.assetObject = std::make_shared<TextAsset>(TarnCommon::GetAssetName(assetPathFileName),
                                                     std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }
  }
  // Bundle nodes skip the step above and are decoded from the bytes they already hold.
  if (node.assetObject) {
    const auto bytes = node.assetObject->GetBytes();
    node.sprite = TarnAssetDecoder::MakeSprite(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                                               node.assetObject->GetName());
  }
}

std::shared_ptr<TarnAssetNode> Tarn::LoadPackageAsset(std::string_view assetPathFileName) {
  auto node = std::make_shared<TarnAssetNode>();
  // The path is set before the file is looked up, so an empty node still carries the path it was
  // asked for.
  node->assetPathFileName = std::string(assetPathFileName);
  node->assetSource = AssetSource::package;
  const auto file = Engine::Resources::Resolve(assetPathFileName);
  if (!file) {
    return node;
  }
  if (auto bytes = Engine::Resources::ReadFile(assetPathFileName, Engine::ResourceKind::Document)) {
    node->assetObject = std::make_shared<TextAsset>(TarnCommon::GetAssetName(assetPathFileName),
                                                    std::vector<uint8_t>(bytes->begin(), bytes->end()));
    // The requested path has no extension, so the resolved file tells whether this is JSON; other
    // documents are not examined as an atlas.
    if (file->extension() == ".json" && TarnAssetDecoder::IsSpriteAtlasText(node->assetObject->GetText())) {
      // Shared with the engine's own atlas cache, so a package atlas has one texture.
      node->spriteAtlas = Engine::Graphics::LoadAtlas(assetPathFileName);
    }
  }
  return node;
}

bool Tarn::IsSafeAssetPath(std::string_view assetPathFileName) {
  // Relative, "/"-separated, no ".." piece: the path stays inside the resources folders.
  if (assetPathFileName.starts_with('/') || assetPathFileName.find('\\') != std::string_view::npos ||
      assetPathFileName.find(':') != std::string_view::npos) {
    return false;
  }
  // Compares whole pieces: "maps/../x" is refused at its second piece, while "maps/a..b" passes.
  // An empty path passes too, so methods that need a path test for that themselves.
  size_t start = 0;
  while (start <= assetPathFileName.size()) {
    const size_t slash = assetPathFileName.find('/', start);
    const size_t end = slash == std::string_view::npos ? assetPathFileName.size() : slash;
    if (assetPathFileName.substr(start, end - start) == "..") {
      return false;
    }
    if (slash == std::string_view::npos) {
      break;
    }
    start = slash + 1;
  }
  return true;
}

void Tarn::LoadAssetAsync(std::string_view assetPathFileName, LoadAssetAction loadAssetAction) {
  if (assetPathFileName.empty() || !loadAssetAction) {
    return;
  }
  // A cached asset calls back before this method returns, so the caller must have everything the
  // callback uses ready beforehand.
  if (auto cached = mAssetCache.GetByPath(assetPathFileName)) {
    loadAssetAction(cached);
    return;
  }
  // Refused paths join the package list as well: the next Update runs them through LoadAsset,
  // which logs them and answers with a node without an object.
  if (UsesPackage(assetPathFileName) || !IsSafeAssetPath(assetPathFileName)) {
    mPackageLoadTaskList.push_back({std::string(assetPathFileName), std::move(loadAssetAction)});
    return;
  }
  mAssetBundleManager.LoadAssetAsync(
      assetPathFileName, [this, action = std::move(loadAssetAction)](std::shared_ptr<TarnAssetNode> node) {
        // Cached before the callback runs, so that the callback can pass the object to
        // Instantiate, which finds the node through the cache.
        if (node) {
          mAssetCache.Add(node); // by its object only: bundle assets have no path of their own
        }
        action(std::move(node));
      });
}

void Tarn::LoadStreamingAssetAsync(std::string_view assetPathFileName,
                                   std::function<void(Engine::WebRequest&, const std::any&)> loadAssetAction,
                                   std::any customObject) {
  TarnAssetLoader* loader = TarnAssetLoader::Instance.Get();
  if (loader == nullptr || assetPathFileName.empty() || !loadAssetAction) {
    return;
  }
  if (!IsSafeAssetPath(assetPathFileName)) {
    // The path may come from downloaded content: it never leaves the streaming-assets folder.
    Engine::Log::ErrorF(
        "Tarn: the streaming asset \"{}\" is refused: its path leaves the streaming-assets folder",
        assetPathFileName);
    return;
  }
  // The loader is given a file URI, so the folder and the relative path are joined and converted
  // first.
  loader->LoadAssetAsync(
      Engine::FilePathToUri(Engine::Application::StreamingAssetsPath() / std::string(assetPathFileName)),
      std::move(loadAssetAction), std::move(customObject));
}

Engine::GameObject* Tarn::Instantiate(const TextAsset* assetObject) {
  auto node = assetObject == nullptr ? nullptr : mAssetCache.GetByObject(assetObject);
  if (!node) {
    return nullptr;
  }
  // Parsed for the first copy and kept on the node for later ones. A text that fails to parse
  // leaves this empty and is parsed again at the next call.
  if (!node->prefab) {
    node->prefab = Engine::Prefab::Parse(
        assetObject->GetText(), node->assetPathFileName.empty() ? node->assetName : node->assetPathFileName);
    if (!node->prefab) {
      return nullptr;
    }
  }
  Engine::GameObject* copy = Engine::Instantiate(*node->prefab);
  if (copy == nullptr) {
    return nullptr;
  }
  // Counted once the copy exists. This Retain pairs with the Release in DestroyInstance, which
  // finds the node through the copy recorded on the next line.
  node->Retain();
  mAssetCache.AddInstance(copy, node);
  return copy;
}

void Tarn::DestroyInstance(Engine::GameObject* instanceObject) {
  auto node = mAssetCache.GetByInstance(instanceObject);
  if (!node) {
    return;
  }
  node->Release();
  // With the copy forgotten, a second call for it finds no node and does not lower the count
  // again.
  mAssetCache.RemoveInstance(instanceObject);
  Engine::GameObject::Destroy(instanceObject);
}

std::function<float()> Tarn::StartScene(std::string_view scenePathFileName,
                                        LoadSceneMode loadSceneMode) const {
  const std::string sceneName = TarnCommon::GetAssetName(scenePathFileName);
  // An empty progress function means failure, whether no starter is set or the starter refused the
  // name; callers test for it.
  auto progress = mSceneLoadStarter ? mSceneLoadStarter(sceneName, loadSceneMode) : nullptr;
  if (!progress) {
    Engine::Log::ErrorF("Tarn: scene \"{}\" cannot be loaded: the engine knows no such scene", sceneName);
  }
  return progress;
}

bool Tarn::LoadScene(std::string_view scenePathFileName, LoadSceneMode loadSceneMode) {
  if (scenePathFileName.empty() || !IsSafeAssetPath(scenePathFileName)) {
    return false;
  }
  if (!UsesPackage(scenePathFileName) && !mAssetBundleManager.LoadSceneBundle(scenePathFileName)) {
    return false;
  }
  // True means the engine accepted the load; the progress function is dropped, so nothing here
  // follows the load to its end.
  return static_cast<bool>(StartScene(scenePathFileName, loadSceneMode));
}

void Tarn::LoadSceneAsync(std::string_view scenePathFileName,
                          std::function<void(float)> loadSceneProgressAction,
                          std::function<void()> loadSceneAction, LoadSceneMode loadSceneMode) {
  if (scenePathFileName.empty() || !loadSceneAction || !IsSafeAssetPath(scenePathFileName)) {
    return;
  }
  if (UsesPackage(scenePathFileName)) {
    // A scene the engine does not know is logged and not recorded, so neither callback runs.
    if (auto progress = StartScene(scenePathFileName, loadSceneMode)) {
      AddSceneAsyncTask(
          {std::move(progress), std::move(loadSceneProgressAction), std::move(loadSceneAction)});
    }
    return;
  }
  // The bundle manager keeps this task and receives the starter, because the bundle has to be
  // loaded before the scene can start. WatchBundleSceneTask follows the task from there.
  auto task = std::make_unique<TarnLoadSceneTask>();
  task->sceneName = TarnCommon::GetAssetName(scenePathFileName);
  task->loadSceneMode = loadSceneMode;
  task->loadSceneProgressAction = std::move(loadSceneProgressAction);
  task->loadSceneFinishedAction = [action = std::move(loadSceneAction)](const std::any&) { action(); };
  mAssetBundleManager.LoadSceneAsync(scenePathFileName, std::move(task), mSceneLoadStarter);
}

void Tarn::WatchBundleSceneTask() {
  TarnLoadSceneTask* task = mAssetBundleManager.GetLoadSceneTask();
  if (task == nullptr) {
    return;
  }
  const float progress = task->asyncOperation();
  if (progress >= 1.0f) {
    // The callback and its argument are taken out before the task is cleared, and the call comes
    // last, so the callback can request the next scene.
    auto finished = std::move(task->loadSceneFinishedAction);
    const std::any customObject = task->customObject;
    mAssetBundleManager.ClearLoadSceneTask();
    if (finished) {
      finished(customObject);
    }
  } else if (task->loadSceneProgressAction) {
    task->loadSceneProgressAction(progress);
  }
}

void Tarn::AddSceneAsyncTask(SceneAsyncTask task) {
  mSceneAsyncTaskList.push_back(std::move(task));
}

void Tarn::Update() {
  mAssetBundleManager.Update();
  // Moved out first: a callback that asks for another package asset adds it to the emptied member
  // for the next Update, not to the list being walked.
  auto packageTasks = std::move(mPackageLoadTaskList);
  mPackageLoadTaskList.clear();
  for (auto& task : packageTasks) {
    task.loadAssetAction(LoadAsset(task.assetPathFileName));
  }
  WatchBundleSceneTask();
  // Walking backwards allows erasing on the way: of three entries, erasing index 1 shifts just
  // index 2, already visited, and the walk goes on at 0. Entries added by a finished callback land
  // behind the walk and wait for the next frame.
  for (size_t i = mSceneAsyncTaskList.size(); i-- > 0;) {
    const float progress = mSceneAsyncTaskList[i].progress ? mSceneAsyncTaskList[i].progress() : 1.0f;
    if (progress >= 1.0f) {
      // Moved out and erased before the call, since a callback that starts another scene may make
      // the vector reallocate.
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
  // Unused nodes leave the cache first, so the bundle manager then judges its bundles without
  // them.
  mAssetCache.RemoveUnreferenced();
  if (mAssetSource == AssetSource::assetBundle) {
    mAssetBundleManager.GarbageCollect();
  }
}

// Waiting package loads are dropped without a callback; recorded package scene loads stay and
// still finish through Update.
void Tarn::Clear() {
  mAssetCache.Clear();
  mPackageLoadTaskList.clear();
  mAssetBundleManager.Clear(); // nothing to do unless bundles were loaded
}

void Tarn::Destroy() {
  Clear();
  mAssetBundleManager.Destroy();
}

bool Tarn::IsResourcesFolderStructExist() const {
  std::error_code ec;
  // The path is empty until Initialize has run in bundle mode, which gives false. With the error
  // code, a failed lookup gives false instead of throwing.
  return !mPersistentResourcesPath.empty() && fs::is_directory(mPersistentResourcesPath, ec);
}

void Tarn::DuplicateResourcesFolderStruct() {
  const auto& manifest = mAssetBundleManager.GetManifest();
  if (!manifest || mPersistentRootPath.empty()) {
    return;
  }
  for (const std::string& bundle : manifest->GetAllAssetBundles()) {
    std::error_code ec;
    // A bundle name may contain folders: for "a/b" the folder "a" is made under the root, with any
    // missing parents. A failure is logged and the loop goes on with the next bundle.
    fs::create_directories((mPersistentRootPath / bundle).parent_path(), ec);
    if (ec) {
      Engine::Log::ErrorF("Tarn: folder of bundle \"{}\" cannot be made under {}: {}", bundle,
                          mPersistentRootPath.string(), ec.message());
    }
  }
}
