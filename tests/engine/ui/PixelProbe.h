#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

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

} // namespace UiTest
