// A notice as the game's web pages send it: the check of the download, then the layout of what it
// lets through on the notice board.

#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "fuzz/FuzzInput.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeDownload.h"

#include <memory>

namespace {

// A shown notice is text a reader of UTF-8 takes as it stands: every code point a scalar value,
// written in its shortest form, and no control character but line breaks and tabs.
bool IsShowable(const std::string& text) {
  std::string again;
  for (const char32_t c : Engine::Font::DecodeUtf8(text)) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F ||
        c == '\r') {
      return false;
    }
    again += Engine::TextLayout::EncodeUtf8(c);
  }
  return again == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  // The notice board's text, at its template's size.
  static const auto font = std::make_unique<Engine::Font>(Engine::Font::DefaultPath, 32);
  std::string why;
  const std::optional<std::string> text = NoticeDownload::Clean(FuzzInput::Text(data, size), why);
  if (!text) {
    if (why.empty()) {
      __builtin_trap(); // a refusal always says why
    }
    return 0;
  }
  if (text->size() > NoticeDownload::MaxLength || !IsShowable(*text)) {
    __builtin_trap(); // let through what the board cannot show as sent
  }
  if (font->IsOpen()) {
    // The board's own layout (plain, wrapped), and the edges: rich and unwrapped, rich and one
    // pixel wide (a line per character).
    const struct {
      bool rich;
      float width;
    } layouts[] = {{false, 1400.0F}, {true, 0.0F}, {true, 1.0F}};
    for (const auto& [rich, width] : layouts) {
      const Engine::TextLayoutResult layout =
          Engine::TextLayout::Layout(*text, *font, Engine::Color::White(), rich, width, 1.3F);
      if (!(layout.height >= 0.0F) || !(layout.width >= 0.0F)) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
