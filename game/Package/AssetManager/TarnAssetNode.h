#pragma once

#include "engine/render/Sprite.h"
#include "game/Package/AssetManager/AssetSource.h"
#include "game/Package/AssetManager/TextAsset.h"

#include <cstdint>
#include <memory>
#include <string>

class TarnAssetBundleNode;
namespace Engine {
class Prefab;
class SpriteAtlas;
} // namespace Engine

// One loaded asset as the asset manager keeps it.
class TarnAssetNode {
public:
  std::string assetPathFileName;          // the requested path (package assets; empty for bundle assets)
  std::shared_ptr<TextAsset> assetObject; // the loaded asset, null when nothing was found at the path
  AssetSource assetSource = AssetSource::package;     // where it came from
  std::weak_ptr<TarnAssetBundleNode> assetBundleNode; // its bundle (bundle assets); reads null once unloaded
  std::string assetName;                              // name inside its bundle (bundle assets)
  int32_t referenceCount = 0;                         // live uses of the asset
  std::shared_ptr<Engine::SpriteAtlas> spriteAtlas;   // set when the asset is a sprite atlas
  Engine::Sprite sprite;                              // the whole image, once loaded as a sprite
  std::shared_ptr<const Engine::Prefab> prefab;       // the object tree, once instantiated

  void Retain() { ++referenceCount; }
  // Takes one use away, never below 0.
  void Release() {
    if (referenceCount > 0) {
      --referenceCount;
    }
  }
};
