#pragma once

#include "engine/core/Vector.h"

namespace Engine {

// A rectangle in the world, turned about its centre: the shape of a box collider.
struct OrientedBox {
  Vector2 center;
  Vector2 halfSize;      // half the width and height, world units
  float rotation = 0.0F; // degrees, counter-clockwise

  // Edges included.
  bool Contains(Vector2 point) const;
  // The axis-aligned rectangle around it ((x, y) bottom-left).
  Rect Bounds() const;
};

} // namespace Engine
