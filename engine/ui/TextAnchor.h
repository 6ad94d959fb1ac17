#pragma once

namespace Engine {

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFactor(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5F;
}
// 0 top, 0.5 middle, 1 bottom (screen y runs downward).
constexpr float VerticalFactor(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5F;
}

} // namespace Engine
