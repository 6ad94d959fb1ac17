#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace UiTest {

// The RGBA of one pixel of a drawn surface.
inline std::array<int, 4> PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
  std::array<int, 4> pixel{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  SDL_FreeSurface(rgba);
  return pixel;
}

// A fresh folder below the build folder for one test's files.
inline std::filesystem::path ScratchFolder(const std::string& name) {
  const auto folder = std::filesystem::path(TARN_BINARY_DIR) / "test-output" / "ui" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// How a drawn surface compares with a committed reference image: the pixels whose worst channel
// differs by more than `tolerance`, and the worst difference met.
struct ReferenceComparison {
  bool loaded = false; // the reference exists and has the surface's size
  int differing = 0;
  int worst = 0;
};

// Writes the surface to `actualPath`; with TARN_UPDATE_REFERENCE set, also makes it the reference
// (after an intended change: run once, look at the image, commit it). Then compares the two.
inline ReferenceComparison CompareWithReference(SDL_Surface* surface,
                                                const std::filesystem::path& referencePath,
                                                const std::filesystem::path& actualPath, int tolerance = 8) {
  ReferenceComparison result;
  std::filesystem::create_directories(actualPath.parent_path());
  IMG_SavePNG(surface, actualPath.string().c_str());
  if (std::getenv("TARN_UPDATE_REFERENCE") != nullptr) {
    std::filesystem::create_directories(referencePath.parent_path());
    std::filesystem::copy_file(actualPath, referencePath, std::filesystem::copy_options::overwrite_existing);
  }
  SDL_Surface* expected = IMG_Load(referencePath.string().c_str());
  if (expected == nullptr || expected->w != surface->w || expected->h != surface->h) {
    if (expected != nullptr) {
      SDL_FreeSurface(expected);
    }
    return result;
  }
  result.loaded = true;
  SDL_Surface* a = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* e = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    const auto* re = static_cast<const uint8_t*>(e->pixels) + y * e->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int pixelWorst = 0;
      for (int c = 0; c < 4; ++c) {
        pixelWorst = std::max(pixelWorst, std::abs(int{ra[x + c]} - int{re[x + c]}));
      }
      result.worst = std::max(result.worst, pixelWorst);
      result.differing += pixelWorst > tolerance ? 1 : 0;
    }
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(e);
  SDL_FreeSurface(expected);
  return result;
}

} // namespace UiTest
