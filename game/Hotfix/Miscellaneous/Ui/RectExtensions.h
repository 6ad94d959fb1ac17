#pragma once

#include "engine/core/RectTransform.h"

#include <cstdint>

// Anchor and pivot presets of interface rectangles, as the layout tools name them.
enum class AnchorPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9, // leaves the anchors as they are
  VerticalStretchLeft = 10,
  VerticalStretchRight = 11,
  VerticalStretchCenter = 12,
  HorizontalStretchTop = 13,
  HorizontalStretchMiddle = 14,
  HorizontalStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class RectExtensions {
public:
  // Puts the rectangle at (offsetX, offsetY) from its anchors, then gives it the preset's anchors.
  static void SetAnchor(Engine::RectTransform& source, AnchorPresets preset, float offsetX = 0.0F,
                        float offsetY = 0.0F);
  static void SetPivot(Engine::RectTransform& source, PivotPresets preset);
};
