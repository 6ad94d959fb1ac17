#include "engine/render/NullRenderBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <array>
#include <fstream>

namespace Engine {

namespace {

// Width and height from a PNG's IHDR chunk, without decoding the image.
bool ReadPngSize(const std::filesystem::path& png, int& width, int& height) {
  std::ifstream in(png, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
    return false;
  }
  static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (size_t i = 0; i < signature.size(); ++i) {
    if (head[i] != signature[i]) {
      return false;
    }
  }
  auto be32 = [&](size_t at) {
    return static_cast<int>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
                            (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]});
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

} // namespace

NullRenderBackend::NullRenderBackend(int width, int height)
    : mWidth(width), mHeight(height), mOwner(std::make_shared<Texture::Owner>()),
      mWhitePixel(std::make_shared<Texture>(1, 1, "white", nullptr, mOwner)) {}

std::shared_ptr<Texture> NullRenderBackend::LoadTexture(const std::filesystem::path& png) {
  int width = 0;
  int height = 0;
  if (!ReadPngSize(png, width, height)) {
    Log::ErrorF("Texture \"{}\" is missing or not a PNG file", png.string());
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, png.string(), nullptr, mOwner);
}

std::shared_ptr<Texture> NullRenderBackend::CreateTexture(SDL_Surface* surface, const std::string& name) {
  if (surface == nullptr) {
    return nullptr;
  }
  return std::make_shared<Texture>(surface->w, surface->h, name, nullptr, mOwner);
}

std::shared_ptr<Texture> NullRenderBackend::CreateBlankTexture(int width, int height,
                                                               const std::string& name) {
  return std::make_shared<Texture>(width, height, name, nullptr, mOwner);
}

void NullRenderBackend::Submit(const DrawList& sortedList) {
  mStats = {sortedList.Size(), sortedList.Batches().size(), 0};
}

} // namespace Engine
