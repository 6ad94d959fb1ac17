#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <string>

namespace Engine {

// How a root canvas turns screen pixels into its own units. With ScaleWithScreenSize the
// canvas keeps the reference resolution's proportions: it matches the screen's width
// (match 0), its height (match 1) or a blend of both in logarithmic steps.
class CanvasScaler : public Component {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920.0F, 1080.0F}; // the design size
  float matchWidthOrHeight = 1.0F;               // 0 width, 1 height
  float scaleFactor = 1.0F;                      // ConstantPixelSize only

  // Screen pixels per canvas unit for a screen of this size.
  float ScaleFactorFor(Vector2 screenSize) const;

  std::string TypeName() const override { return "CanvasScaler"; }
};

} // namespace Engine
