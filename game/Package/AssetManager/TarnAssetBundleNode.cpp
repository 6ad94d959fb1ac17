/*
 * Opens one bundle file on demand and hands out its assets as shared nodes, made on first request.
 * LoadAsset gives null until LoadAssetBundle has succeeded. The reference counts read here are not
 * changed here; the manager uses them to decide when to call Unload.
 */
#include "game/Package/AssetManager/TarnAssetBundleNode.h"

#include "engine/core/Log.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <algorithm>
#include <filesystem>

std::string TarnAssetBundleNode::ChooseFile() const {
  std::error_code ec;
  if (!persistentPathFileName.empty() && std::filesystem::is_regular_file(persistentPathFileName, ec)) {
    return persistentPathFileName;
  }
  return streamingAssetsPathFileName;
}

bool TarnAssetBundleNode::LoadAssetBundle() {
  if (assetBundle) {
    return true;
  }
  // A failure leaves the pointer null, so the next call chooses a file and tries again.
  assetBundle = Engine::AssetBundle::LoadFromFile(ChooseFile());
  if (!assetBundle) {
    Engine::Log::ErrorF("Tarn: bundle \"{}\" cannot be loaded; rebuild the bundles with the bundle tool",
                        relativePathFileName);
  }
  return assetBundle != nullptr;
}

void TarnAssetBundleNode::Unload() {
  assetBundle.reset();
  assetNodeList.clear();
}

std::shared_ptr<TarnAssetNode> TarnAssetBundleNode::LoadAsset(const std::string& assetName) {
  if (!assetBundle) {
    return nullptr;
  }
  const std::string wanted = TarnCommon::ToLower(assetName);
  for (const auto& node : assetNodeList) {
    // Ignoring case lets "Hero" and "hero" share one node and one reference count.
    if (TarnCommon::ToLower(node->assetName) == wanted) {
      return node;
    }
  }
  auto bytes = assetBundle->LoadBytes(assetName);
  if (!bytes) {
    Engine::Log::ErrorF("Tarn: bundle \"{}\" has no asset \"{}\"", relativePathFileName, assetName);
    return nullptr;
  }
  auto node = std::make_shared<TarnAssetNode>();
  node->assetName = assetName;
  node->assetSource = AssetSource::assetBundle;
  // The link back is weak because the bundle node owns its assets; a strong one would keep both
  // alive forever.
  node->assetBundleNode = weak_from_this();
  node->assetObject =
      std::make_shared<TextAsset>(assetName, std::vector<uint8_t>(bytes->begin(), bytes->end()));
  assetNodeList.push_back(node);
  return node;
}

bool TarnAssetBundleNode::HasRetainedAsset() const {
  return std::any_of(assetNodeList.begin(), assetNodeList.end(),
                     [](const auto& node) { return node->referenceCount > 0; });
}
