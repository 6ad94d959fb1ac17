/*
 * Small float value types that the transforms and the input code compute with: two vectors and a
 * rectangle. Operators return new values, and the compound ones are built on them, so the
 * arithmetic is written once. Nothing is range-checked: dividing by 0 follows float rules, and
 * comparison is exact, without a tolerance.
 */
#pragma once

#include <cmath>

namespace Engine {

// A 2D vector of floats: positions on the map plane, sizes, anchors.
struct Vector2 {
  float x = 0.0F;
  float y = 0.0F;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Multiplies axis by axis, neither a dot nor a cross product: (2, 3) and (4, 5) give (8, 15).
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // t is not clamped: from 0 to 10, t = 0.5 gives 5 and t = 1.5 goes past the end to 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

// A 3D vector of floats. In the 2D world z is depth only: larger z is further back.
struct Vector3 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0F) : x(x_), y(y_), z(z_) {}
  // Explicit, so a 2D value does not turn into a 3D one at depth 0 unnoticed.
  constexpr explicit Vector3(Vector2 v, float z_ = 0.0F) : x(v.x), y(v.y), z(z_) {}

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Depth counts here: (0, 0, 0) and (3, 4, 12) are 13 apart, but 5 by their XY() parts.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
};

// An axis-aligned rectangle: (x, y) is the lower-left corner in y-up spaces.
struct Rect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
  constexpr bool Contains(Vector2 p) const {
    // All four edges belong to the rectangle, so a point on a border shared by two rectangles lies
    // in both; a negative width or height holds no point.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
