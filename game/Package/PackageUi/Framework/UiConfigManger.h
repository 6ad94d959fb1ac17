#pragma once

#include "game/Package/PackageUi/Framework/UiConfig.h"
#include "game/Package/PackageUi/Framework/ViewId.h"

#include <cstdint>
#include <memory>

// The view table: every ViewId's template path and layer, built when first used.
class UiConfigManger {
public:
  // Layer values; a layer's value is also the sorting order of its first view.
  static constexpr int32_t None = -1; // the layer of a view without a row
  static constexpr int32_t Back = 100;
  static constexpr int32_t System = 200;
  static constexpr int32_t Menu = 300;
  static constexpr int32_t Dialog = 400;
  static constexpr int32_t MessageBox = 500;
  static constexpr int32_t MessageTip = 600;
  static constexpr int32_t Story = 700;
  static constexpr int32_t Guide = 800;
  static constexpr int32_t Loading = 900;
  static constexpr int32_t Max = 1000;

  // The row of that id, or null.
  static std::shared_ptr<const UiConfig> GetConfig(ViewId viewId);
  // Adds a row; ignored when null or when the id already has one.
  static void AddConfig(std::shared_ptr<const UiConfig> uiConfig);
  static void RemoveConfig(ViewId viewId);
  // Puts the table back as built (tests that added or removed rows).
  static void ResetTable();
};
