/*
 * Stands in for a real renderer by creating textures that have a size and a name but no native
 * texture behind them. Sizes come from PNG headers, surfaces or the caller, and all textures share
 * one owner object. Submitting a list only counts its items and batches.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/PngHeader.h"

#include <SDL.h>

namespace Engine {

// mOwner is declared before mWhitePixel and so is initialised first; the white texture needs it.
NullRenderBackend::NullRenderBackend(int width, int height)
    : mWidth(width), mHeight(height), mOwner(std::make_shared<Texture::Owner>()),
      mWhitePixel(std::make_shared<Texture>(1, 1, "white", nullptr, mOwner)) {}

std::shared_ptr<Texture> NullRenderBackend::LoadTexture(const std::filesystem::path& png) {
  int width = 0;
  int height = 0;
  if (!PngHeader::ReadTextureSize(png, width, height)) {
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, png.string(), nullptr, mOwner);
}

std::shared_ptr<Texture> NullRenderBackend::LoadTextureFromMemory(std::span<const unsigned char> png,
                                                                  const std::string& name) {
  int width = 0;
  int height = 0;
  if (!PngHeader::ReadTextureSize(png, name, width, height)) {
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, name, nullptr, mOwner);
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
  // Batches are runs of neighbouring items, so the count is meaningful only for a sorted list.
  // Draw calls stay 0 because nothing is drawn.
  mStats = {sortedList.Size(), sortedList.Batches().size(), 0};
}

} // namespace Engine
