/*
 * Tests points against a rotated box and finds the upright rectangle around it, with the rotation
 * in degrees.
 */
#include "engine/physics2d/OrientedBox.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
// Points on an edge must count as inside after the rotation's rounding.
constexpr float EdgeSlack = 1e-5F;
} // namespace

bool OrientedBox::Contains(Vector2 point) const {
  Vector2 d = point - center;
  if (rotation != 0.0F) {
    // Turning the point back by the box's angle, rather than turning the box, leaves a plain
    // comparison with the half sizes.
    const float radians = -rotation * std::numbers::pi_v<float> / 180.0F;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    d = {d.x * c - d.y * s, d.x * s + d.y * c};
  }
  return std::fabs(d.x) <= halfSize.x + EdgeSlack && std::fabs(d.y) <= halfSize.y + EdgeSlack;
}

Rect OrientedBox::Bounds() const {
  float hx = halfSize.x;
  float hy = halfSize.y;
  if (rotation != 0.0F) {
    const float radians = rotation * std::numbers::pi_v<float> / 180.0F;
    const float c = std::fabs(std::cos(radians));
    const float s = std::fabs(std::sin(radians));
    // Each half extent adds both sides' projections: half sizes 2 and 1 at 90 degrees give 1 and
    // 2.
    hx = halfSize.x * c + halfSize.y * s;
    hy = halfSize.x * s + halfSize.y * c;
  }
  return {center.x - hx, center.y - hy, hx * 2.0F, hy * 2.0F};
}

} // namespace Engine
