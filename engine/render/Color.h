#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0F) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  // One channel as a byte, clamped and rounded.
  static constexpr uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0F, 1.0F) * 255.0F + 0.5F);
  }
};

} // namespace Engine
