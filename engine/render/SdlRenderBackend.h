#pragma once

#include "engine/render/RenderBackend.h"

#include <SDL.h>

#include <vector>

namespace Engine {

// Submits the draw list to an SDL_Renderer. Two ways to submit, chosen by what is fastest
// on the renderer: Geometry sends each run of one texture as a single SDL_RenderGeometry call
// (GPU renderers: one draw call per texture run); Copy blits each quad with SDL_RenderCopy
// (the software renderer, where a blit beats rasterising triangles).
class SdlRenderBackend : public RenderBackend {
public:
  enum class SubmitMode { Auto, Geometry, Copy };

  // Takes ownership of the renderer; the textures it made die with it.
  SdlRenderBackend(SDL_Renderer* renderer, SubmitMode mode = SubmitMode::Auto);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png) override;
  std::shared_ptr<Texture> LoadTextureFromMemory(std::span<const unsigned char> png,
                                                 const std::string& name) override;
  std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, const std::string& name) override;
  std::shared_ptr<Texture> CreateBlankTexture(int width, int height, const std::string& name) override;
  void UpdateTexture(Texture& texture, int x, int y, SDL_Surface* pixels) override;

  int Width() const override;
  int Height() const override;
  void Clear(Color color) override;
  void SetClipRect(const Rect* screenRect) override;
  void Submit(const DrawList& sortedList) override;
  void Present() override;
  const std::shared_ptr<Texture>& WhitePixel() override { return mWhitePixel; }

  SDL_Renderer* Native() const { return mRenderer; }
  SubmitMode Mode() const { return mMode; }
  void SetMode(SubmitMode mode);

private:
  void SubmitGeometry(const DrawList& list);
  void SubmitCopies(const DrawList& list);
  // Sets the item's own clip, or goes back to the camera's when it has none.
  void ApplyClip(const DrawItem& item);

  SDL_Renderer* mRenderer;
  SubmitMode mMode;
  std::shared_ptr<Texture::Owner> mOwner; // expires before the renderer is destroyed
  std::shared_ptr<Texture> mWhitePixel;
  std::vector<SDL_Vertex> mVertices; // reused between frames
  std::vector<int> mIndices;
  SDL_Rect mBaseClip{}; // the camera's view-port while it draws
  bool mHasBaseClip = false;
  bool mItemClipActive = false; // an item's clip replaced the base clip
};

} // namespace Engine
