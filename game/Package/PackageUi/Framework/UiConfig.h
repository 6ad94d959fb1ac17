#pragma once

#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <string>

// One row of the view table: which template a view is made from and in which layer it draws.
class UiConfig {
public:
  UiConfig(ViewId viewId, std::string pathFilename, int32_t layerType, bool isLarge = false)
      : viewId(viewId), pathFilename(std::move(pathFilename)), layerType(layerType), isLarge(isLarge) {}

  const ViewId viewId;            // the key
  const std::string pathFilename; // asset path of the template, loaded through the asset manager
  const int32_t layerType;        // the layer value, also the view's base sorting order
  const bool isLarge;             // hidden rather than destroyed by OptimizeCloseLayer
};
