#include "app/tools/artgen/core/Atlas.h"

#include "app/tools/artgen/core/Manifest.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

namespace ArtGen {

namespace {
constexpr int Padding = 2; // keeps bilinear filtering from bleeding between neighbours
constexpr int MaxSide = 8192;
} // namespace

void AtlasBuilder::Add(AtlasSprite sprite) {
  mSprites.push_back(std::move(sprite));
}

bool AtlasBuilder::Has(const std::string& spriteName) const {
  return std::any_of(mSprites.begin(), mSprites.end(),
                     [&](const AtlasSprite& s) { return s.name == spriteName; });
}

std::array<int, 2> AtlasBuilder::Pack() {
  double area = 0;
  int widest = 1;
  for (const auto& s : mSprites) {
    area += double(s.width + Padding) * (s.height + Padding);
    widest = std::max(widest, s.width + Padding * 2);
  }
  int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.05)));
  width = std::min(MaxSide, (width + 3) / 4 * 4);

  // Shelf packing, tallest first; ties keep the order of addition so sheets are repeatable.
  std::vector<size_t> order(mSprites.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return mSprites[a].height > mSprites[b].height; });
  int x = Padding, y = Padding, shelf = 0;
  for (size_t index : order) {
    auto& s = mSprites[index];
    if (x + s.width + Padding > width) {
      x = Padding;
      y += shelf + Padding;
      shelf = 0;
    }
    s.x = x;
    s.y = y;
    x += s.width + Padding;
    shelf = std::max(shelf, s.height);
  }
  mWidth = width;
  mHeight = std::max(1, y + shelf + Padding);
  return {mWidth, mHeight};
}

bool AtlasBuilder::Write(const std::filesystem::path& folder) {
  Pack();
  if (mHeight > MaxSide) {
    Engine::Log::ErrorF("artgen: atlas {} is {} px tall, more than {}; split it", mName, mHeight, MaxSide);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
  cairo_t* cr = cairo_create(surface);
  nlohmann::json sprites = nlohmann::json::array();
  for (const auto& s : mSprites) {
    cairo_save(cr);
    cairo_translate(cr, s.x, s.y);
    cairo_rectangle(cr, 0, 0, s.width, s.height);
    cairo_clip(cr);
    if (s.draw)
      s.draw(cr, s.width, s.height);
    cairo_restore(cr);
    nlohmann::json frame = {{"name", s.name},      {"x", s.x},      {"y", s.y},
                            {"w", s.width},        {"h", s.height}, {"pivotX", s.pivot[0]},
                            {"pivotY", s.pivot[1]}};
    // Nine-slice borders (left, bottom, right, top pixels) for interface pieces.
    if (s.border != std::array<int, 4>{0, 0, 0, 0})
      frame["border"] = s.border;
    sprites.push_back(std::move(frame));
  }
  cairo_destroy(cr);
  const auto pngPath = folder / (mName + ".png");
  const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    Engine::Log::ErrorF("artgen: cannot write {}: {}", pngPath.string(), cairo_status_to_string(status));
    return false;
  }
  nlohmann::json doc = {{"image", mName + ".png"},
                        {"width", mWidth},
                        {"height", mHeight},
                        {"pixelsPerUnit", 100},
                        {"frames", sprites}};
  std::ofstream out(folder / (mName + ".json"));
  out << doc.dump(1) << '\n';
  if (!out) {
    Engine::Log::ErrorF("artgen: cannot write {}", (folder / (mName + ".json")).string());
    return false;
  }
  NoteWritten(pngPath);
  NoteWritten(folder / (mName + ".json"));
  return true;
}

} // namespace ArtGen
