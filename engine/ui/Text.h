#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace Engine {

struct DrawItem;

// A component beside a text that changes its glyph quads before they are drawn (a gradient, a
// shadow): it may recolour, move, add or drop quads. Quads come in layout order, in screen pixels.
class ITextGlyphModifier {
public:
  virtual ~ITextGlyphModifier() = default;
  virtual void ModifyGlyphs(std::vector<DrawItem>& glyphs) = 0;
};

// UTF-8 text (Chinese included) in the element's rectangle, through the game's font: wrapped
// to the rectangle's width or running past it, aligned by the anchor, with colour tags when
// rich. Texts do not take pointer hits unless asked to.
class Text : public Graphic {
public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  bool richText = true;
  float lineSpacing = 1.0F; // multiple of the font's line height

  Text() { raycastTarget = false; }

  const std::string& text() const { return mText; }
  void SetText(std::string text) { mText = std::move(text); }
  int FontSize() const { return mFontSize; }
  void SetFontSize(int size) { mFontSize = size > 0 ? size : 1; }

  // Canvas units: the width of the text unwrapped, and its height wrapped to the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight();
  // The layout in canvas units at a given wrapping width (<= 0: none).
  TextLayoutResult LayoutAt(float width) const;

  void Draw(const UiDrawContext& context, const Rect& screenRect) override;
  std::string TypeName() const override { return "Text"; }

private:
  std::string mText;
  int mFontSize = 28; // canvas units
};

} // namespace Engine
