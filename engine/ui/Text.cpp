/*
 * Lays out a string, aligns its lines in a rectangle and sends the glyphs to the screen, passing
 * them through glyph modifiers on the same object if there are some. Preferred sizes are laid out
 * at the unscaled font size, whereas Draw lays out again at the scaled pixel size.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine {

TextLayoutResult Text::LayoutAt(float width) const {
  return TextLayout::Layout(mText, Graphics::GetFont(mFontSize), color, richText, width, lineSpacing);
}

float Text::PreferredWidth() const {
  // A width of 0 asks for a layout without wrapping, which gives the natural width.
  return LayoutAt(0.0F).width;
}

float Text::PreferredHeight() {
  const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().Size().x : 0.0F;
  return LayoutAt(width).height;
}

void Text::Draw(const UiDrawContext& context, const Rect& r) {
  if (mText.empty() || color.a <= 0.0F) {
    return;
  }
  // Font size 14 on a canvas scaled by 1.5 is laid out with a 21 pixel font.
  const float scale = context.canvas != nullptr ? context.canvas->ScaleFactor() : 1.0F;
  // The glyphs are drawn at the screen's pixel size, so scaled canvases stay sharp.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(mFontSize) * scale)));
  Font& font = Graphics::GetFont(pixelSize);
  // Half a pixel of slack keeps a line that measures a fraction wider than the rectangle from
  // wrapping.
  const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? r.width + 0.5F : 0.0F;
  const TextLayoutResult layout = TextLayout::Layout(mText, font, color, richText, wrap, lineSpacing);
  // The factor is the share of spare height left above the text; 0.5 would centre it.
  float top = r.y + (r.height - layout.height) * VerticalFactor(alignment);
  // Shared by all texts, so its glyphs last only until the next Draw, and two threads must not
  // draw text at once.
  static DrawList laidOut; // reused from text to text
  laidOut.Clear();
  for (const TextLine& line : layout.lines) {
    const float left = r.x + (r.width - line.width) * HorizontalFactor(alignment);
    for (const TextRun& run : line.runs) {
      Color runColor = run.color;
      // A run in the base colour already carries its alpha, so multiplying would fade it twice.
      // Other runs are scaled: 0.8 under a base alpha of 0.5 gives 0.4.
      runColor.a = run.color == color ? color.a : run.color.a * color.a;
      font.AddText(laidOut, Graphics::Backend(), run.text, {std::round(left + run.x), std::round(top)},
                   runColor, context.layer, context.order);
    }
    top += layout.lineHeight;
  }
  const std::vector<ITextGlyphModifier*> modifiers = gameObject().GetComponents<ITextGlyphModifier>();
  if (modifiers.empty()) {
    // The common case: the glyphs go out as laid out, without a copy.
    for (const DrawItem& glyph : laidOut.Items()) {
      Graphics::AddScreenItem(glyph);
    }
    return;
  }
  // Modifiers edit this copy in turn, each seeing the changes of those before it.
  std::vector<DrawItem> glyphs(laidOut.Items().begin(), laidOut.Items().end());
  for (ITextGlyphModifier* modifier : modifiers) {
    const auto* component = dynamic_cast<const Component*>(modifier);
    // A disabled modifier component is skipped; a modifier that is not a component has no such
    // state and runs.
    if (component == nullptr || component->IsActiveAndEnabled()) {
      modifier->ModifyGlyphs(glyphs);
    }
  }
  for (DrawItem& glyph : glyphs) {
    Graphics::AddScreenItem(std::move(glyph));
  }
}

} // namespace Engine
