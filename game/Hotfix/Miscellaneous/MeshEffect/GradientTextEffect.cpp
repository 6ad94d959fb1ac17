#include "game/Hotfix/Miscellaneous/MeshEffect/GradientTextEffect.h"

#include "engine/render/DrawItem.h"

#include <algorithm>

namespace {

Engine::Color BlendGradient(const Engine::Color& top, const Engine::Color& bottom, float t) {
  return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
          top.a + (bottom.a - top.a) * t};
}

} // namespace

void GradientTextEffect::ModifyGlyphs(std::vector<Engine::DrawItem>& glyphs) {
  if (!IsActiveAndEnabled()) {
    return;
  }
  std::vector<Engine::DrawItem> banded;
  banded.reserve(glyphs.size() * BandCount);
  for (const Engine::DrawItem& glyph : glyphs) {
    // Bands of whole source rows; a glyph shorter than the bands gets one band per row.
    const int bands = std::clamp(glyph.srcH, 1, BandCount);
    for (int band = 0; band < bands; ++band) {
      const int rowStart = glyph.srcH * band / bands;
      const int rowEnd = glyph.srcH * (band + 1) / bands;
      Engine::DrawItem piece = glyph;
      piece.srcY = glyph.srcY + rowStart;
      piece.srcH = rowEnd - rowStart;
      const float top = glyph.srcH > 0 ? static_cast<float>(rowStart) / static_cast<float>(glyph.srcH) : 0.0F;
      const float bottom =
          glyph.srcH > 0 ? static_cast<float>(rowEnd) / static_cast<float>(glyph.srcH) : 1.0F;
      piece.dstY = glyph.dstY + glyph.dstH * top;
      piece.dstH = glyph.dstH * (bottom - top);
      piece.centerY = glyph.centerY - glyph.dstH * top;
      // The bands step evenly from the top colour (first band) to the bottom colour (last band),
      // so the glyph's own top and bottom rows carry the two colours.
      const float at = bands == 1 ? 0.5F : static_cast<float>(band) / static_cast<float>(bands - 1);
      piece.SetTint(BlendGradient(topColor, bottomColor, at));
      banded.push_back(std::move(piece));
    }
  }
  glyphs = std::move(banded);
}
