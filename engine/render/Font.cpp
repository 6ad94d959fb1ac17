/*
 * Turns UTF-8 text into sizes and textured quads, with SDL_ttf supplying metrics and pixels. Text
 * is decoded to code points, and each is looked up in a glyph cache that fills in two stages:
 * metrics when a character is first measured, pixels when it is first drawn. Rendered glyphs are
 * packed into page textures that belong to one backend, so drawing text first checks the backend
 * and drops the cache when it is a different one.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {
constexpr int PageSize = 1024;
constexpr char32_t Replacement = 0xFFFD;
} // namespace

// If SDL_ttf cannot start or the font cannot be opened, mFont stays null: line sizes then fall
// back to the pixel size and AddText adds nothing.
Font::Font(const std::filesystem::path& path, int pixelSize) : mPixelSize(pixelSize) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::ErrorF("Text drawing unavailable: {}", TTF_GetError());
    return;
  }
  mFont = TTF_OpenFont(path.string().c_str(), pixelSize);
  if (mFont == nullptr) {
    Log::ErrorF("Font \"{}\" cannot be opened at {} px: {}", path.string(), pixelSize, TTF_GetError());
  }
#ifdef __ANDROID__
  const bool hasLatin = true; // packed beside the default font; a file check cannot see the APK's assets
#else
  std::error_code missing;
  const bool hasLatin = std::filesystem::exists(LatinPath, missing);
#endif
  // Only the default font gets the Latin companion; a font from another path supplies its own
  // letters.
  if (path == DefaultPath && hasLatin) {
    mLatin = TTF_OpenFont(LatinPath, pixelSize);
  }
}

Font::~Font() {
  if (mFont != nullptr) {
    TTF_CloseFont(mFont);
  }
  if (mLatin != nullptr) {
    TTF_CloseFont(mLatin);
  }
}

TTF_Font* Font::FontFor(char32_t codePoint) const {
  constexpr char32_t FirstCjkPunctuation = 0x3000;
  // Spaces keep the main font's width, so Chinese lines lay out the same with or without it.
  if (mLatin != nullptr && codePoint > U' ' && codePoint < FirstCjkPunctuation &&
      TTF_GlyphIsProvided32(mLatin, static_cast<Uint32>(codePoint)) != 0) {
    return mLatin;
  }
  return mFont;
}

int Font::LineHeight() const {
  return mFont != nullptr ? TTF_FontLineSkip(mFont) : mPixelSize;
}

int Font::Height() const {
  return mFont != nullptr ? TTF_FontHeight(mFont) : mPixelSize;
}

std::vector<char32_t> Font::DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  // No byte yields more than one code point, so this reservation covers the whole text.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      out.push_back(Replacement);
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the text: a lead needing two more at index 4 of 6
    // bytes gives 4 + 2 = 6 and is refused.
    bool valid = i + static_cast<size_t>(extra) < utf8.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (next & 0x3F);
      }
    }
    if (!valid) {
      out.push_back(Replacement);
      // Only the lead byte is skipped, so an intact character right after a broken one is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

void Font::BindBackend(RenderBackend& backend) {
  if (backend.Id() != mBackendId) {
    // Glyph entries hold indices into mPages, so both are cleared together; an index kept alone
    // would point at a page that is gone.
    mPages.clear();
    mGlyphs.clear();
    mBackendId = backend.Id();
  }
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, RenderBackend* backend) {
  Glyph& glyph = mGlyphs[codePoint];
  if (!glyph.measured) {
    // Set before the attempt, so a character without metrics is not asked for again and keeps an
    // advance of 0.
    glyph.measured = true;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_Font* font = FontFor(codePoint);
    if (font != nullptr &&
        TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) == 0) {
      glyph.advance = advance;
      glyph.visible = maxX > minX && maxY > minY;
    }
  }
  // Pixels are made on the first draw only; measuring needs none.
  if (backend == nullptr || glyph.rendered || !glyph.visible) {
    return glyph;
  }
  glyph.rendered = true;
  TTF_Font* font = FontFor(codePoint);
  // A rendered glyph box starts at its own font's ascent above the baseline; the Latin font's is
  // lower than the main font's, so its digits would float above the Chinese around them.
  if (font != nullptr && mFont != nullptr && font != mFont) {
    // With ascents of 30 (main) and 26 (Latin), the Latin box is drawn 4 pixels lower and both
    // baselines meet.
    glyph.top = TTF_FontAscent(mFont) - TTF_FontAscent(font);
  }
  // White pixels let one cached glyph serve text of every colour; the tint comes with the quad.
  SDL_Surface* rendered =
      TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) {
    return glyph;
  }
  // Glyphs fill a page in rows: at cursorX 1000 a glyph 30 wide would end at 1030, past 1024, so a
  // new row starts below the tallest glyph of this one.
  if (!mPages.empty() && mPages.back().cursorX + rendered->w > PageSize) {
    Page& page = mPages.back(); // next shelf
    page.cursorX = 0;
    page.cursorY += page.shelfHeight;
    page.shelfHeight = 0;
  }
  // Checked after the row change, since moving down may leave too little height. Only the last
  // page is ever filled.
  if (mPages.empty() || mPages.back().cursorY + rendered->h > PageSize) {
    mPages.push_back(Page{backend->CreateBlankTexture(PageSize, PageSize, "glyphs")});
  }
  Page& page = mPages.back();
  if (page.texture && rendered->w <= PageSize && rendered->h <= PageSize) {
    backend->UpdateTexture(*page.texture, page.cursorX, page.cursorY, rendered);
    glyph.page = static_cast<int>(mPages.size()) - 1;
    glyph.x = page.cursorX;
    glyph.y = page.cursorY;
    glyph.width = rendered->w;
    glyph.height = rendered->h;
    // The extra pixel leaves a gap to the next glyph; the row height below gets the same.
    page.cursorX += rendered->w + 1;
    page.shelfHeight = std::max(page.shelfHeight, rendered->h + 1);
  }
  SDL_FreeSurface(rendered);
  return glyph;
}

// For "AB\nC" with advances 10, 12 and 9 the width is 22, and the height is one line skip plus one
// glyph height. Empty text still measures one line high.
Vector2 Font::Measure(std::string_view utf8) {
  int widest = 0;
  int width = 0;
  int lines = 1;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n') {
      widest = std::max(widest, width);
      width = 0;
      ++lines;
      continue;
    }
    width += GetGlyph(cp, nullptr).advance;
  }
  widest = std::max(widest, width);
  const int height = (lines - 1) * LineHeight() + Height();
  return {static_cast<float>(widest), static_cast<float>(height)};
}

void Font::AddText(DrawList& list, RenderBackend& backend, std::string_view utf8, Vector2 topLeft,
                   Color color, int layer, int order) {
  if (mFont == nullptr) {
    return;
  }
  // Must come before the first GetGlyph, which would otherwise return places in another backend's
  // pages.
  BindBackend(backend);
  float penX = topLeft.x;
  float lineTop = topLeft.y;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n') {
      penX = topLeft.x;
      lineTop += static_cast<float>(LineHeight());
      continue;
    }
    const Glyph& glyph = GetGlyph(cp, &backend);
    if (glyph.page >= 0) {
      DrawItem item = DrawItem::Quad(mPages[static_cast<size_t>(glyph.page)].texture, glyph.x, glyph.y,
                                     glyph.width, glyph.height,
                                     {penX, lineTop + static_cast<float>(glyph.top),
                                      static_cast<float>(glyph.width), static_cast<float>(glyph.height)},
                                     color, layer, order);
      // Glyphs keep the order they were laid out in.
      item.screenY = static_cast<float>(list.Size());
      list.Add(std::move(item));
    }
    penX += static_cast<float>(glyph.advance);
  }
}

} // namespace Engine
