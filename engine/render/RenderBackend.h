#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace Engine {

// Where a frame goes: an SDL renderer (window or offscreen surface) or nothing at all
// (the null backend). The draw list arrives sorted; the backend only submits it.
class RenderBackend {
public:
  // What the last submitted frame cost.
  struct Stats {
    size_t items = 0;     // quads submitted
    size_t batches = 0;   // runs of one texture
    size_t drawCalls = 0; // calls into SDL's draw functions
  };

  RenderBackend();
  virtual ~RenderBackend() = default;
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  // Unique per backend made in this process (caches of textures remember whose they are).
  uint64_t Id() const { return mId; }

  // A texture from a PNG file; null (with a logged error naming the file) when it cannot be read.
  virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& png) = 0;
  // The same from a PNG's bytes already read (`name` for log lines).
  virtual std::shared_ptr<Texture> LoadTextureFromMemory(std::span<const unsigned char> png,
                                                         const std::string& name) = 0;
  // A texture with a copy of the surface's pixels.
  virtual std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, const std::string& name) = 0;
  // An RGBA texture whose pixels are changed later with UpdateTexture (glyph pages).
  virtual std::shared_ptr<Texture> CreateBlankTexture(int width, int height, const std::string& name) = 0;
  // Copies the surface into the texture with its top-left corner at (x, y).
  virtual void UpdateTexture(Texture& texture, int x, int y, SDL_Surface* pixels) = 0;

  // The drawing surface in screen pixels (the design size for a window).
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void Clear(Color color) = 0;
  // Limits drawing to a screen rectangle ((x, y) top-left); null draws everywhere again.
  virtual void SetClipRect(const Rect* screenRect) = 0;
  virtual void Submit(const DrawList& sortedList) = 0;
  // Shows the frame (a window) or finishes it (offscreen).
  virtual void Present() = 0;

  // A 1 × 1 white texture: filled rectangles are tinted quads of it.
  virtual const std::shared_ptr<Texture>& WhitePixel() = 0;

  const Stats& LastStats() const { return mStats; }

protected:
  Stats mStats;

private:
  uint64_t mId;
};

} // namespace Engine
