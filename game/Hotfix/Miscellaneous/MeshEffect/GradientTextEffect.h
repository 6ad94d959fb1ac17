#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// A vertical colour gradient over every glyph of the text beside it: the top colour at the top
// of each glyph, the bottom colour at its bottom, replacing the text's colour. The renderer tints
// a quad with one colour, so each glyph is drawn as horizontal bands that step from one colour
// to the other.
class GradientTextEffect : public Engine::Component, public Engine::ITextGlyphModifier {
public:
  static constexpr int BandCount = 6; // bands per glyph

  Engine::Color topColor = Engine::Color::White();
  Engine::Color bottomColor = Engine::Color::White();

  void ModifyGlyphs(std::vector<Engine::DrawItem>& glyphs) override;

  std::string TypeName() const override { return "GradientTextEffect"; }
};
