#pragma once

#include <cstdint>

// A grid position (or a grid size): x to the right, y upward, one unit per cell.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator*(int32_t s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2Int&) const = default;
};
