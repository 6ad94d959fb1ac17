#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ArtGen {

// A colour with components from 0 to 1.
struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;

  Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Towards white (amount > 0) or black (amount < 0), amount in -1 … 1.
  Rgba Shade(double amount) const;
  Rgba Mix(const Rgba& other, double t) const;
  void Use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

// "#rrggbb" or "#rrggbbaa"; `fallback` for anything else.
Rgba ParseColor(std::string_view text, const Rgba& fallback);
// A stable, saturated colour for an id, so undescribed ids still differ from each other.
Rgba ColorForKey(std::string_view key, double saturation = 0.55, double value = 0.75);
Rgba FromHsv(double hue, double saturation, double value);
// A stable 32-bit hash of a text (FNV-1a), the seed of every per-id variation.
uint32_t HashText(std::string_view text);

} // namespace ArtGen
