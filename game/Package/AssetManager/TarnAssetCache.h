#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Package/AssetManager/TarnAssetNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// What the asset manager has loaded, by path and by asset object, and the copies made of
// its assets.
class TarnAssetCache {
public:
  std::shared_ptr<TarnAssetNode> GetByPath(std::string_view assetPathFileName) const;
  std::shared_ptr<TarnAssetNode> GetByObject(const TextAsset* assetObject) const;
  // Records the node under its path (when not empty and not yet present) and
  // under its object (when there is one and it is not yet present).
  void Add(const std::shared_ptr<TarnAssetNode>& node);
  // Forgets every node that nothing uses any more, with the copies already destroyed.
  void RemoveUnreferenced();
  void Clear();
  size_t PathCount() const { return mPathAssetNodeDictionary.size(); }
  size_t ObjectCount() const { return mObjectAssetNodeDictionary.size(); }

  void AddInstance(Engine::GameObject* instanceObject, const std::shared_ptr<TarnAssetNode>& node);
  // The node a living copy was made from; null for other objects.
  std::shared_ptr<TarnAssetNode> GetByInstance(const Engine::GameObject* instanceObject) const;
  void RemoveInstance(const Engine::GameObject* instanceObject);
  size_t InstanceCount() const { return mInstanceAssetNodeDictionary.size(); }

private:
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Instance {
    Engine::Handle<Engine::GameObject> instanceObject; // reads null once the copy is gone
    std::shared_ptr<TarnAssetNode> node;
  };
  std::unordered_map<std::string, std::shared_ptr<TarnAssetNode>, PathHash, std::equal_to<>>
      mPathAssetNodeDictionary; // asset path -> node
  std::unordered_map<const TextAsset*, std::shared_ptr<TarnAssetNode>>
      mObjectAssetNodeDictionary; // asset object -> node
  std::unordered_map<const Engine::GameObject*, Instance>
      mInstanceAssetNodeDictionary; // instantiated copy -> the node of its asset
};
