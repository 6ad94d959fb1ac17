#include "game/Package/AssetManager/TarnAssetCache.h"

std::shared_ptr<TarnAssetNode> TarnAssetCache::GetByPath(std::string_view assetPathFileName) const {
  auto found = mPathAssetNodeDictionary.find(assetPathFileName);
  return found == mPathAssetNodeDictionary.end() ? nullptr : found->second;
}

std::shared_ptr<TarnAssetNode> TarnAssetCache::GetByObject(const TextAsset* assetObject) const {
  auto found = mObjectAssetNodeDictionary.find(assetObject);
  return found == mObjectAssetNodeDictionary.end() ? nullptr : found->second;
}

void TarnAssetCache::Add(const std::shared_ptr<TarnAssetNode>& node) {
  if (!node->assetPathFileName.empty()) {
    mPathAssetNodeDictionary.try_emplace(node->assetPathFileName, node);
  }
  if (node->assetObject) {
    mObjectAssetNodeDictionary.try_emplace(node->assetObject.get(), node);
  }
}

void TarnAssetCache::RemoveUnreferenced() {
  std::erase_if(mPathAssetNodeDictionary, [](const auto& item) { return item.second->referenceCount <= 0; });
}

void TarnAssetCache::Clear() {
  mPathAssetNodeDictionary.clear();
  mObjectAssetNodeDictionary.clear();
}
