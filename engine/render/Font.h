#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class RenderBackend;

// A TrueType font at one pixel size (UTF-8 text, Chinese included). Glyphs are drawn once
// into shared glyph pages (textures of 1024 × 1024), so a line of text is one batch.
class Font {
public:
#ifdef __ANDROID__
  // Packed into the APK's assets by android/build.sh; SDL reads relative names from there.
  static constexpr const char* DefaultPath = "fonts/DroidSansFallbackFull.ttf";
  static constexpr const char* LatinPath = "fonts/DejaVuSans.ttf";
#else
  static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
  // The CJK font draws Latin letters and digits as empty boxes; they come from this one when it
  // is installed (fonts-dejavu-core).
  static constexpr const char* LatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
#endif

  // The largest size a font is opened at: a glyph must fit one glyph page.
  static constexpr int MaxPixelSize = 512;

  // IsOpen() is false, with the reason logged, when the font cannot be opened.
  Font(const std::filesystem::path& path, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool IsOpen() const {
    return mFont != nullptr;
  }
  int PixelSize() const {
    return mPixelSize;
  }
  // Distance between two baselines, in pixels.
  int LineHeight() const;

  // Height of one line of glyphs, in pixels.
  int Height() const;
  // How far the pen moves for one character (layout and wrapping of interface text).
  int Advance(char32_t codePoint) {
    return GetGlyph(codePoint, nullptr).advance;
  }
  // Width (of the widest line) and height of the text; lines split at '\n'.
  Vector2 Measure(std::string_view utf8);
  // Adds the text's glyph quads with the first line's top-left corner at `topLeft` (screen pixels).
  void AddText(DrawList& list, RenderBackend& backend, std::string_view utf8, Vector2 topLeft, Color color,
               int layer = 0, int order = 0);

  // UTF-8 to code points; malformed bytes become U+FFFD.
  static std::vector<char32_t> DecodeUtf8(std::string_view utf8);

private:
  struct Glyph {
    int page = -1; // glyph page index; -1: nothing to draw (space, missing)
    int x = 0;     // place in the page
    int y = 0;
    int width = 0; // the rendered glyph box; drawn at the pen position on the line's top
    int height = 0;
    int advance = 0;       // pen movement in pixels
    int top = 0;           // drawn this far below the line's top (to sit on the main baseline)
    bool measured = false; // metrics read
    bool visible = false;  // has ink (a space has none)
    bool rendered = false; // pixels placed in a page (or tried)
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    int cursorX = 0; // next free spot on the current shelf
    int cursorY = 0;
    int shelfHeight = 0;
  };

  const Glyph& GetGlyph(char32_t codePoint, RenderBackend* backend);
  // The Latin font for the code points it has below the CJK ranges, otherwise the main font.
  TTF_Font* FontFor(char32_t codePoint) const;
  // Forgets every glyph page when the backend changed since they were made.
  void BindBackend(RenderBackend& backend);

  TTF_Font* mFont = nullptr;
  TTF_Font* mLatin = nullptr; // letters, digits and punctuation; null when not installed
  int mPixelSize;
  std::unordered_map<char32_t, Glyph> mGlyphs; // metrics and page places, made on first use
  std::vector<Page> mPages;
  uint64_t mBackendId = 0; // the backend the pages belong to
};

} // namespace Engine
