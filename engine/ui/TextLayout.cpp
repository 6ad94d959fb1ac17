/*
 * Turns UTF-8 text with optional colour tags into measured lines of coloured runs. Parse first
 * decodes the bytes into characters that each carry their own colour, so the later steps work on
 * character indices and no longer deal with recognised tags. Layout then measures the characters,
 * cuts them into index ranges at newlines and where the width runs out, and finally builds the
 * runs from those ranges. Widths are in the font's pixels, so maxWidth must be in the same unit.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

struct StyledChar {
  char32_t codePoint;
  Color color;
};

bool IsWide(char32_t c) {
  return c >= 0x2E80; // CJK scripts and their punctuation: a line may break beside them
}

// Punctuation that must not start a line.
bool IsClosing(char32_t c) {
  static constexpr char32_t closing[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）', U'」', U'』',
                                         U'》', U'】', U',',  U'.',  U'!',  U'?',  U';',  U':',  U')'};
  return std::find(std::begin(closing), std::end(closing), c) != std::end(closing);
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 0x7F become where char is signed.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Splits the text into coloured characters, reading colour tags when rich.
std::vector<StyledChar> Parse(std::string_view utf8, Color baseColor, bool rich) {
  std::vector<StyledChar> out;
  // The innermost open colour is at the back. The base colour stays at the bottom, so stack.back()
  // is valid even when closing tags outnumber opening ones.
  std::vector<Color> stack{baseColor};
  size_t i = 0;
  while (i < utf8.size()) {
    if (rich && utf8[i] == '<') {
      const size_t close = utf8.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = utf8.substr(i + 1, close - i - 1);
        if (tag.starts_with("color=")) {
          std::string_view value = tag.substr(6);
          if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
            value = value.substr(1, value.size() - 2);
          }
          // A value that is no colour leaves the tag in the text: control falls through and the
          // '<' is emitted as an ordinary character.
          if (auto color = TextLayout::ParseColor(value)) {
            stack.push_back(*color);
            i = close + 1;
            continue;
          }
        } else if (tag == "/color") {
          if (stack.size() > 1) {
            stack.pop_back();
          }
          i = close + 1;
          continue;
        }
      }
    }
    // One UTF-8 sequence.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The high bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes. A stray
    // continuation byte counts as one, so the loop still advances.
    const size_t length = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 1;
    for (char32_t c : Font::DecodeUtf8(utf8.substr(i, std::min(length, utf8.size() - i)))) {
      out.push_back({c, stack.back()});
    }
    i += length;
  }
  return out;
}

} // namespace

// U+4E2D takes the three-byte branch: 0xE0 | 4, 0x80 | 0x38 and 0x80 | 0x2D give E4 B8 AD.
std::string TextLayout::EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::optional<Color> TextLayout::ParseColor(std::string_view value) {
  static const struct {
    const char* name;
    Color color;
  } named[] = {{"red", {1, 0, 0, 1}},         {"green", {0, 0.5F, 0, 1}},
               {"blue", {0, 0, 1, 1}},        {"yellow", {1, 0.92F, 0.016F, 1}},
               {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},
               {"orange", {1, 0.647F, 0, 1}}, {"grey", {0.5F, 0.5F, 0.5F, 1}}};
  const std::string lower = Lower(value);
  for (const auto& entry : named) {
    if (lower == entry.name) {
      return entry.color;
    }
  }
  if (lower.size() != 7 && lower.size() != 9) {
    return std::nullopt;
  }
  if (lower[0] != '#') {
    return std::nullopt;
  }
  // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" becomes 1, 128/255 (about
  // 0.502), 0, 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t k = 0; k * 2 + 1 < lower.size(); ++k) {
    int value8 = 0;
    for (size_t d = 0; d < 2; ++d) {
      const char ch = lower[1 + k * 2 + d];
      const int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
      if (digit < 0) {
        return std::nullopt;
      }
      value8 = value8 * 16 + digit;
    }
    channels[k] = static_cast<float>(value8) / 255.0F;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string TextLayout::StripTags(std::string_view utf8) {
  std::string out;
  for (const StyledChar& c : Parse(utf8, Color::White(), true)) {
    out += EncodeUtf8(c.codePoint);
  }
  return out;
}

TextLayoutResult TextLayout::Layout(std::string_view utf8, Font& font, Color baseColor, bool richText,
                                    float maxWidth, float lineSpacing) {
  const std::vector<StyledChar> chars = Parse(utf8, baseColor, richText);
  std::vector<float> advance(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    advance[i] = chars[i].codePoint == U'\n' ? 0.0F : static_cast<float>(font.Advance(chars[i].codePoint));
  }

  // Each line is a range [begin, end) of characters.
  std::vector<std::pair<size_t, size_t>> ranges;
  size_t begin = 0;
  size_t i = 0;
  float width = 0.0F;
  size_t lastBreak = 0; // a break may come before this index; 0: none on the line yet
  while (i < chars.size()) {
    const char32_t c = chars[i].codePoint;
    if (c == U'\n') {
      ranges.emplace_back(begin, i);
      begin = ++i;
      width = 0.0F;
      lastBreak = 0;
      continue;
    }
    // With advances of 10 and a width of 50, "aaa bbb" overflows at the second 'b' (60 > 50) and
    // is cut after the space, at index 4. Requiring i > begin puts at least one character on a
    // line, so a width narrower than a glyph cannot stall the loop. Spaces never trigger a wrap;
    // they may hang past the edge.
    if (maxWidth > 0.0F && i > begin && width + advance[i] > maxWidth && c != U' ') {
      // Before this character when a line may start with it, else at the last chance on the line.
      const bool breakHere = !IsClosing(c) && (IsWide(c) || IsWide(chars[i - 1].codePoint));
      size_t cut = breakHere ? i : (lastBreak > begin ? lastBreak : i);
      // Closing punctuation stays with the character before it.
      while (cut > begin + 1 && IsClosing(chars[cut].codePoint)) {
        --cut;
      }
      ranges.emplace_back(begin, cut);
      begin = cut;
      while (begin < chars.size() && chars[begin].codePoint == U' ') {
        ++begin; // the space a line broke at is not drawn
      }
      // Characters between the cut and the old position are measured again, now as part of the new
      // line.
      i = begin;
      width = 0.0F;
      lastBreak = 0;
      continue;
    }
    if (c == U' ') {
      lastBreak = i + 1;
    } else if (i > begin && !IsClosing(c) && (IsWide(c) || IsWide(chars[i - 1].codePoint))) {
      lastBreak = i;
    }
    width += advance[i];
    ++i;
  }
  // Added even when no characters remain, so empty text yields one empty line and a final newline
  // yields an extra one.
  ranges.emplace_back(begin, chars.size());

  TextLayoutResult result;
  result.lineHeight = static_cast<float>(font.LineHeight()) * lineSpacing;
  for (const auto& [from, to] : ranges) {
    TextLine line;
    float pen = 0.0F;
    size_t end = to;
    while (end > from && chars[end - 1].codePoint == U' ') {
      --end; // trailing spaces take no room
    }
    for (size_t k = from; k < end; ++k) {
      if (line.runs.empty() || !(line.runs.back().color == chars[k].color)) {
        line.runs.push_back({"", chars[k].color, pen, 0.0F});
      }
      line.runs.back().text += EncodeUtf8(chars[k].codePoint);
      line.runs.back().width += advance[k];
      pen += advance[k];
    }
    line.width = pen;
    result.width = std::max(result.width, pen);
    result.lines.push_back(std::move(line));
  }
  // Line spacing counts only between line tops. Three lines with a line height of 30 and a font
  // height of 18 give 2 * 30 + 18 = 78.
  result.height = result.lines.empty() ? 0.0F
                                       : result.lineHeight * static_cast<float>(result.lines.size() - 1) +
                                             static_cast<float>(font.Height());
  return result;
}

} // namespace Engine
