#pragma once

#include "engine/render/RenderBackend.h"

namespace Engine {

// Draws nothing: headless runs and tests. Textures keep their size (read from the PNG's
// header, no pixels decoded), so sprites, atlases and layout behave as with pixels.
class NullRenderBackend : public RenderBackend {
public:
  NullRenderBackend(int width = 1920, int height = 1080);

  std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png) override;
  std::shared_ptr<Texture> LoadTextureFromMemory(std::span<const unsigned char> png,
                                                 const std::string& name) override;
  std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, const std::string& name) override;
  std::shared_ptr<Texture> CreateBlankTexture(int width, int height, const std::string& name) override;
  void UpdateTexture(Texture&, int, int, SDL_Surface*) override {}

  int Width() const override { return mWidth; }
  int Height() const override { return mHeight; }
  void Clear(Color) override {}
  void SetClipRect(const Rect*) override {}
  void Submit(const DrawList& sortedList) override;
  void Present() override {}
  const std::shared_ptr<Texture>& WhitePixel() override { return mWhitePixel; }

private:
  int mWidth;
  int mHeight;
  std::shared_ptr<Texture::Owner> mOwner;
  std::shared_ptr<Texture> mWhitePixel;
};

} // namespace Engine
