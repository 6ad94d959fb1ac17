#pragma once

#include "game/Package/AssetManager/TarnAssetNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// What the asset manager has loaded, by path and by asset object.
class TarnAssetCache {
public:
  std::shared_ptr<TarnAssetNode> GetByPath(std::string_view assetPathFileName) const;
  std::shared_ptr<TarnAssetNode> GetByObject(const TextAsset* assetObject) const;
  // Records the node under its path (when not empty and not yet present) and
  // under its object (when there is one and it is not yet present).
  void Add(const std::shared_ptr<TarnAssetNode>& node);
  // Forgets, by path, every node that nothing uses any more.
  void RemoveUnreferenced();
  void Clear();
  size_t PathCount() const { return mPathAssetNodeDictionary.size(); }

private:
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::shared_ptr<TarnAssetNode>, PathHash, std::equal_to<>>
      mPathAssetNodeDictionary; // asset path -> node
  std::unordered_map<const TextAsset*, std::shared_ptr<TarnAssetNode>>
      mObjectAssetNodeDictionary; // asset object -> node
};
