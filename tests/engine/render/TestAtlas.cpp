/*
 * Makes the files that the render tests load: an emptied folder for each test name, and in it a 64
 * x 16 PNG of four frames with the JSON that describes them. The image is painted first and the
 * JSON then refers to it by bare file name, so both must stay in the same folder.
 */
#include "TestAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

namespace RenderTest {

namespace {

void Fill(SDL_Surface* surface, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  const SDL_Rect area{x, y, w, h};
  SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, r, g, b, a));
}

} // namespace

std::filesystem::path ScratchFolder(const std::string& testName) {
  const auto folder = std::filesystem::path(TARN_BINARY_DIR) / "test-output" / "render" / testName;
  // Leftovers of an earlier run go first; a missing folder is no error here.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path WriteTestAtlas(const std::filesystem::path& folder, const std::string& name) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_RGBA32);
  Fill(surface, 0, 0, 64, 16, 0, 0, 0, 0);
  Fill(surface, 0, 0, 16, 16, 255, 255, 255, 255);
  Fill(surface, 16, 0, 16, 16, 255, 0, 0, 255);
  Fill(surface, 32, 0, 16, 16, 0, 200, 0, 255);
  // SDL_FillRect overwrites without blending, so alpha 0 cuts a hole in the green square. It must
  // come after the green fill and leaves a border 4 pixels wide.
  Fill(surface, 36, 4, 8, 8, 0, 0, 0, 0);
  Fill(surface, 48, 0, 8, 16, 0, 0, 255, 255);
  Fill(surface, 56, 0, 8, 16, 255, 230, 0, 255);
  const auto png = folder / (name + ".png");
  if (IMG_SavePNG(surface, png.string().c_str()) != 0) {
    SDL_FreeSurface(surface);
    throw std::runtime_error("cannot write the test atlas image");
  }
  SDL_FreeSurface(surface);
  const auto json = folder / (name + ".json");
  std::ofstream out(json);
  out << R"({ "image": ")" << name << R"(.png", "pixelsPerUnit": 20, "frames": [
    { "name": "white", "x": 0,  "y": 0, "w": 16, "h": 16 },
    { "name": "red",   "x": 16, "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5 },
    { "name": "ring",  "x": 32, "y": 0, "w": 16, "h": 16 },
    { "name": "arrow", "x": 48, "y": 0, "w": 16, "h": 16, "pivotX": 0, "pivotY": 0 }
  ] })";
  return json;
}

} // namespace RenderTest
