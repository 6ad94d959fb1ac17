/*
 * Does the colour arithmetic for the drawing code: blending, parsing hex text and deriving a
 * steady colour from an id. For the last, the id's hash picks one of 360 hues, which is then
 * converted to red, green and blue, so equal ids get equal colours in every run.
 */
#include "app/tools/artgen/core/Color.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

Rgba Rgba::Shade(double amount) const {
  // The target keeps this colour's alpha, so shading never changes the opacity.
  const Rgba target = amount >= 0 ? Rgba{1, 1, 1, a} : Rgba{0, 0, 0, a};
  return Mix(target, std::abs(amount));
}

Rgba Rgba::Mix(const Rgba& other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

Rgba ParseColor(std::string_view text, const Rgba& fallback) {
  if (text.size() != 7 && text.size() != 9)
    return fallback;
  if (text[0] != '#')
    return fallback;
  // Alpha starts at 1 for the seven-character form, where the loop ends after three pairs.
  double parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0)
      return fallback;
    parts[i] = (hi * 16 + lo) / 255.0;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

uint32_t HashText(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

Rgba FromHsv(double hue, double saturation, double value) {
  // fmod keeps the sign, so the second call brings a negative hue into range: -0.25 becomes 0.75,
  // then 4.5 on the six-sector wheel.
  hue = std::fmod(std::fmod(hue, 1.0) + 1.0, 1.0) * 6.0;
  const int sector = static_cast<int>(hue);
  const double f = hue - sector;
  const double p = value * (1 - saturation);
  const double q = value * (1 - saturation * f);
  const double t = value * (1 - saturation * (1 - f));
  switch (sector) {
  case 0: return {value, t, p, 1};
  case 1: return {q, value, p, 1};
  case 2: return {p, value, t, 1};
  case 3: return {p, q, value, 1};
  case 4: return {t, p, value, 1};
  default: return {value, p, q, 1};
  }
}

Rgba ColorForKey(std::string_view key, double saturation, double value) {
  const uint32_t hash = HashText(key);
  return FromHsv((hash % 360) / 360.0, saturation, value);
}

} // namespace ArtGen
