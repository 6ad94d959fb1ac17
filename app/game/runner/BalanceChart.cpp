/*
 * Draws the series as line panels stacked under a title on one software surface and saves it as a
 * PNG. Write sets the picture's height and a time axis shared by all panels, then DrawPanel scales
 * each series to its own highest value. SDL_ttf is started only if nobody has done so, and is then
 * shut down again at the end. A font that cannot be opened costs the labels, not the picture.
 */
#include "app/game/runner/BalanceChart.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int ChartWidth = 1600;
constexpr int PanelHeight = 230;
constexpr int TitleHeight = 60;
constexpr int MarginLeft = 110;
constexpr int MarginRight = 30;
constexpr int PanelGap = 20;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A font must be closed while SDL_ttf is still running, so these pointers may not outlive the
// TTF_Quit in Write.
struct FontDeleter {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

void FillRect(SDL_Surface& surface, int x, int y, int w, int h, Uint32 color) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(&surface, &rect, color);
}

// A line of squares, wide enough to read on a page.
void DrawLine(SDL_Surface& surface, int x0, int y0, int x1, int y1, Uint32 color) {
  // One step per pixel of the longer side leaves no gaps. The minimum of 1 avoids a division by
  // zero when both ends are the same point.
  const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
  for (int i = 0; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / steps;
    const int y = y0 + (y1 - y0) * i / steps;
    FillRect(surface, x - 1, y - 1, 3, 3, color);
  }
}

void DrawLabel(SDL_Surface& surface, TTF_Font* font, const std::string& text, int x, int y, SDL_Color color,
               bool alignRight = false) {
  if (font == nullptr || text.empty()) {
    return;
  }
  SurfacePtr label(TTF_RenderUTF8_Blended(font, text.c_str(), color));
  if (label == nullptr) {
    return;
  }
  // With alignRight, x is the label's right edge, which keeps numbers of different widths flush
  // against the plot.
  SDL_Rect at{alignRight ? x - label->w : x, y, label->w, label->h};
  SDL_BlitSurface(label.get(), nullptr, &surface, &at);
}

// Examples: 9999 stays "9999", 12345 becomes "12k" and 2500000 becomes "2.5M". Rounding comes
// after the choice of unit, so 999999 reads "1000k".
std::string Compact(double value) {
  if (std::abs(value) >= 1e6) {
    return fmt::format("{:.1f}M", value / 1e6);
  }
  if (std::abs(value) >= 1e4) {
    return fmt::format("{:.0f}k", value / 1e3);
  }
  return fmt::format("{:.0f}", value);
}

void DrawPanel(SDL_Surface& surface, TTF_Font* font, const BalanceChart::Series& series, int top,
               size_t minutes, Uint32 lineColor) {
  const Uint32 back = SDL_MapRGB(surface.format, 250, 250, 247);
  const Uint32 grid = SDL_MapRGB(surface.format, 220, 220, 214);
  const int plotWidth = ChartWidth - MarginLeft - MarginRight;
  FillRect(surface, MarginLeft, top, plotWidth, PanelHeight, back);
  const double highest =
      series.values.empty() ? 1.0 : *std::max_element(series.values.begin(), series.values.end());
  // The 5% headroom keeps the peak below the panel's top edge. The fallback of 1 avoids dividing
  // by zero when all values are zero.
  const double top_value = highest > 0.0 ? highest * 1.05 : 1.0;
  // Pixel rows grow downwards, so the value is taken from the bottom edge: with a highest value of
  // 100 the scale ends at 105, and 100 lies 219 pixels up, 11 below the top.
  const auto yOf = [&](double value) {
    return top + PanelHeight - static_cast<int>(std::lround(value / top_value * PanelHeight));
  };
  // For 150 minutes this draws 0h, 1h and 2h; 1h falls at 110 + 60 / 150 * 1460 = 694.
  for (int hour = 0; hour <= static_cast<int>(minutes / 60); ++hour) {
    const int x = MarginLeft +
                  static_cast<int>(static_cast<double>(hour * 60) / std::max<size_t>(minutes, 1) * plotWidth);
    FillRect(surface, x, top, 1, PanelHeight, grid);
    DrawLabel(surface, font, fmt::format("{}h", hour), x + 3, top + PanelHeight + 1,
              SDL_Color{90, 90, 90, 255});
  }
  // Each pass joins a value to the one before it, so a series of one value draws no line.
  for (size_t i = 1; i < series.values.size(); ++i) {
    const int x0 =
        MarginLeft + static_cast<int>(static_cast<double>(i - 1) / std::max<size_t>(minutes, 1) * plotWidth);
    const int x1 =
        MarginLeft + static_cast<int>(static_cast<double>(i) / std::max<size_t>(minutes, 1) * plotWidth);
    DrawLine(surface, x0, yOf(series.values[i - 1]), x1, yOf(series.values[i]), lineColor);
  }
  const SDL_Color ink{40, 40, 40, 255};
  DrawLabel(surface, font, series.name, 12, top + 4, ink);
  DrawLabel(surface, font, Compact(highest), MarginLeft - 8, top + 30, ink, true);
  DrawLabel(surface, font, "0", MarginLeft - 8, top + PanelHeight - 26, ink, true);
}

} // namespace

bool BalanceChart::Write(const std::filesystem::path& file, const std::string& title,
                         const std::vector<Series>& series) {
  // If SDL_ttf was already running, its owner goes on using it, so it must not be shut down here.
  const bool ownTtf = TTF_WasInit() == 0;
  if (ownTtf && TTF_Init() != 0) {
    Engine::Log::ErrorF("Balance chart: fonts cannot be used ({})", TTF_GetError());
    return false;
  }
  // The extra 24 pixels per panel hold the hour labels under it. Four series give 60 + 4 * 274 =
  // 1156; the step between panels below must use the same sum.
  const int height = TitleHeight + static_cast<int>(series.size()) * (PanelHeight + PanelGap + 24);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, ChartWidth, height, 32, SDL_PIXELFORMAT_RGBA32));
  bool written = false;
  if (surface == nullptr) {
    Engine::Log::ErrorF("Balance chart: no picture of {} × {} ({})", ChartWidth, height, SDL_GetError());
  } else {
    // Both fonts live in this block, so they are closed before TTF_Quit.
    FontPtr font(TTF_OpenFont(Engine::Font::LatinPath, 20));
    FontPtr titleFont(TTF_OpenFont(Engine::Font::LatinPath, 28));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    DrawLabel(*surface, titleFont.get(), title, 12, 14, SDL_Color{20, 20, 20, 255});
    // The longest series sets the axis for all panels, so the same x is the same minute in each; a
    // shorter one ends early.
    size_t minutes = 1;
    for (const Series& one : series) {
      minutes = std::max(minutes, one.values.size());
    }
    const Uint32 colors[] = {SDL_MapRGB(surface->format, 52, 101, 164),
                             SDL_MapRGB(surface->format, 196, 160, 0),
                             SDL_MapRGB(surface->format, 78, 154, 6), SDL_MapRGB(surface->format, 204, 0, 0)};
    for (size_t i = 0; i < series.size(); ++i) {
      // The colours repeat from the fifth panel on.
      DrawPanel(*surface, font.get(), series[i],
                TitleHeight + static_cast<int>(i) * (PanelHeight + PanelGap + 24), minutes, colors[i % 4]);
    }
    written = IMG_SavePNG(surface.get(), file.string().c_str()) == 0;
    if (!written) {
      Engine::Log::ErrorF("Balance chart: {} cannot be written ({})", file.string(), IMG_GetError());
    }
  }
  if (ownTtf) {
    TTF_Quit();
  }
  return written;
}
