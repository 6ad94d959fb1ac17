#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

// A run of one colour on one line, placed from the line's left edge.
struct TextRun {
  std::string text; // UTF-8
  Color color;
  float x = 0.0F; // pixels from the line's start
  float width = 0.0F;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0.0F;
};

// Text broken into lines of coloured runs, in the pixels of the font it was laid out with.
struct TextLayoutResult {
  std::vector<TextLine> lines;
  float width = 0.0F;      // the widest line
  float height = 0.0F;     // from the first line's top to the last line's bottom
  float lineHeight = 0.0F; // distance between line tops
};

// Lays out interface text: lines split at '\n', wrapped to a width (at spaces, or between
// any two Chinese characters, never before closing punctuation), with simple colour tags when
// rich: <color=#RRGGBB>…</color>, <color=#RRGGBBAA>, or a colour name (red, green, blue,
// yellow, white, black, orange, grey). Other tags stay as written.
class TextLayout {
public:
  // maxWidth <= 0: no wrapping.
  static TextLayoutResult Layout(std::string_view utf8, Font& font, Color baseColor, bool richText,
                                 float maxWidth, float lineSpacing = 1.0F);
  // The text without its colour tags.
  static std::string StripTags(std::string_view utf8);
  // "#RRGGBB", "#RRGGBBAA" or a colour name; nullopt when it is neither.
  static std::optional<Color> ParseColor(std::string_view value);
  static std::string EncodeUtf8(char32_t codePoint);
};

} // namespace Engine
