/*
 * Draws a set of sprites with cairo and joins them into one PNG sheet plus a JSON list of frames.
 * Sprites are collected with Add; Write then renders each to its own surface, packs, copies the
 * surfaces onto the sheet and saves both files. Rendering must come before packing because
 * trimming changes a sprite's width, height and pivot, which packing or the frame list reads. The
 * surfaces stand in the same order as the sprites, and an index pairs them.
 */
#include "app/tools/artgen/core/Atlas.h"

#include "app/tools/artgen/core/Manifest.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
  // Aims at a roughly square sheet: the side of the padded area plus 5% for waste, at least as
  // wide as the widest sprite, rounded up to a multiple of 4 and capped. Two 100x50 sprites have a
  // padded area of 10608, so ceil(102.995 * 1.05) = 109, then 112.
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
    // In that 112-pixel sheet the first sprite sits at (2, 2); the second would need 104 + 100 + 2
    // = 206, so it opens a shelf at y = 2 + 50 + 2 = 54, and the height ends as 106.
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

void AtlasBuilder::Render() {
  for (auto& s : mSprites) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width, s.height);
    cairo_t* cr = cairo_create(surface);
    if (s.draw)
      s.draw(cr, s.width, s.height);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    if (s.trim) {
      const unsigned char* data = cairo_image_surface_get_data(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      // The bounds start inverted, so a sprite with no visible pixel leaves `right` at -1 and
      // keeps its full size.
      int left = s.width, top = s.height, right = -1, bottom = -1;
      for (int y = 0; y < s.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < s.width; ++x) {
          // ARGB32 holds alpha in the top 8 bits of a native-endian word.
          if ((row[x] >> 24) == 0)
            continue;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      if (right >= 0) {
        // Keep one clear pixel around the drawing so filtering never cuts an edge.
        left = std::max(0, left - 1);
        top = std::max(0, top - 1);
        right = std::min(s.width - 1, right + 1);
        bottom = std::min(s.height - 1, bottom + 1);
        const int w = right - left + 1, h = bottom - top + 1;
        // Pivots are fractions measured from the left and the bottom, while rows count from the
        // top, hence the flip. A 100x100 sprite with pivot (0.5, 0.5) cut to left 19, top 9, 42x42
        // gets (31/42, 1/42), the same point of the drawing.
        const double pivotX = s.pivot[0] * s.width, pivotTop = s.height - s.pivot[1] * s.height;
        cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cc = cairo_create(cut);
        cairo_set_source_surface(cc, surface, -left, -top);
        cairo_paint(cc);
        cairo_destroy(cc);
        cairo_surface_destroy(surface);
        surface = cut;
        s.pivot = {(pivotX - left) / w, (top + h - pivotTop) / h};
        s.width = w;
        s.height = h;
      }
    }
    mSurfaces.push_back(surface);
  }
}

bool AtlasBuilder::Write(const std::filesystem::path& resources, const std::string& root) {
  Render();
  Pack();
  auto release = [this] {
    for (auto* surface : mSurfaces)
      cairo_surface_destroy(surface);
    mSurfaces.clear();
  };
  // Checked before anything is written, so an oversized atlas leaves the existing files as they
  // were.
  if (mHeight > MaxSide) {
    Engine::Log::ErrorF("artgen: atlas {} is {} px tall, more than {}; split it", mName, mHeight, MaxSide);
    release();
    return false;
  }
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
  cairo_t* cr = cairo_create(sheet);
  nlohmann::json frames = nlohmann::json::array();
  for (size_t i = 0; i < mSprites.size(); ++i) {
    const auto& s = mSprites[i];
    cairo_set_source_surface(cr, mSurfaces[i], s.x, s.y);
    cairo_rectangle(cr, s.x, s.y, s.width, s.height);
    cairo_fill(cr);
    nlohmann::json frame = {{"name", s.name},      {"x", s.x},      {"y", s.y},
                            {"w", s.width},        {"h", s.height}, {"pivotX", s.pivot[0]},
                            {"pivotY", s.pivot[1]}};
    // Nine-slice borders (left, bottom, right, top pixels) for interface pieces.
    if (s.border != std::array<int, 4>{0, 0, 0, 0})
      frame["border"] = s.border;
    frames.push_back(std::move(frame));
  }
  cairo_destroy(cr);
  release();
  const auto pngPath = resources / (ImagePath(mName, root) + ".png");
  const auto jsonPath = resources / (AssetPath(mName, root) + ".json");
  std::error_code madeError;
  // The error code keeps this from throwing; if a folder could not be made, opening the file in it
  // fails below.
  std::filesystem::create_directories(pngPath.parent_path(), madeError);
  std::filesystem::create_directories(jsonPath.parent_path(), madeError);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, pngPath.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    Engine::Log::ErrorF("artgen: cannot write {}: {}", pngPath.string(), cairo_status_to_string(status));
    return false;
  }
  nlohmann::json doc = {{"image", ImagePath(mName, root)},
                        {"width", mWidth},
                        {"height", mHeight},
                        {"pixelsPerUnit", 100},
                        {"frames", frames}};
  std::ofstream out(jsonPath);
  out << doc.dump(1) << '\n';
  if (!out) {
    Engine::Log::ErrorF("artgen: cannot write {}", jsonPath.string());
    return false;
  }
  NoteWritten(pngPath);
  NoteWritten(jsonPath);
  return true;
}

} // namespace ArtGen
