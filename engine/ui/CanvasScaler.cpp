#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    return scaleFactor > 0.0F ? scaleFactor : 1.0F;
  }
  if (referenceResolution.x <= 0.0F || referenceResolution.y <= 0.0F || screenSize.x <= 0.0F ||
      screenSize.y <= 0.0F) {
    return 1.0F;
  }
  // Blending in log space makes 2× wider and 2× taller meet half-way at the same factor.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0F, 1.0F);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Engine
