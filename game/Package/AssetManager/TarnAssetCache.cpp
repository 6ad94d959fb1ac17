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
  // A copy destroyed without DestroyInstance no longer uses its asset either.
  std::erase_if(mInstanceAssetNodeDictionary, [](const auto& item) {
    if (item.second.instanceObject) {
      return false;
    }
    item.second.node->Release();
    return true;
  });
  std::erase_if(mPathAssetNodeDictionary, [](const auto& item) { return item.second->referenceCount <= 0; });
  // Unused objects go too: bundle assets are only known by object, and keeping them would
  // hold every bundle asset ever loaded until the next Clear.
  std::erase_if(mObjectAssetNodeDictionary,
                [](const auto& item) { return item.second->referenceCount <= 0; });
}

void TarnAssetCache::Clear() {
  mPathAssetNodeDictionary.clear();
  mObjectAssetNodeDictionary.clear();
  mInstanceAssetNodeDictionary.clear();
}

void TarnAssetCache::AddInstance(Engine::GameObject* instanceObject,
                                 const std::shared_ptr<TarnAssetNode>& node) {
  mInstanceAssetNodeDictionary[instanceObject] = Instance{instanceObject, node};
}

std::shared_ptr<TarnAssetNode> TarnAssetCache::GetByInstance(const Engine::GameObject* instanceObject) const {
  auto found = mInstanceAssetNodeDictionary.find(instanceObject);
  if (found == mInstanceAssetNodeDictionary.end() || found->second.instanceObject.Get() != instanceObject) {
    return nullptr; // never recorded, or a dead copy whose address came back
  }
  return found->second.node;
}

void TarnAssetCache::RemoveInstance(const Engine::GameObject* instanceObject) {
  mInstanceAssetNodeDictionary.erase(instanceObject);
}
