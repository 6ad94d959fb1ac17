#pragma once

#include "game/Package/AssetManager/AssetSource.h"
#include "game/Package/AssetManager/TextAsset.h"

#include <cstdint>
#include <memory>
#include <string>

// One loaded asset as the asset manager keeps it.
class TarnAssetNode {
public:
  std::string assetPathFileName;          // the requested path (package assets; empty for bundle assets)
  std::shared_ptr<TextAsset> assetObject; // the loaded asset, null when nothing was found at the path
  AssetSource assetSource = AssetSource::package; // where it came from
  std::string assetName;                          // name inside its bundle (bundle assets)
  int32_t referenceCount = 0;                     // live uses of the asset

  void Retain() { ++referenceCount; }
  // Takes one use away, never below 0.
  void Release() {
    if (referenceCount > 0) {
      --referenceCount;
    }
  }
};
