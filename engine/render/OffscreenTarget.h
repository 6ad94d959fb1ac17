#pragma once

#include "engine/render/SdlRenderBackend.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace Engine {

// Draws into memory with SDL's software renderer: screenshots and image tests. Needs no
// display and no video driver.
class OffscreenTarget {
public:
  OffscreenTarget(int width = 1920, int height = 1080,
                  SdlRenderBackend::SubmitMode mode = SdlRenderBackend::SubmitMode::Copy);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // Null when the software renderer could not be made (logged).
  SdlRenderBackend* Backend() const { return mBackend.get(); }

  // The drawn pixels, RGBA32.
  SDL_Surface* Surface() const { return mSurface; }
  int Width() const;
  int Height() const;
  // Writes the pixels as a PNG (folders are made); false with a logged error otherwise.
  bool SavePng(const std::filesystem::path& path) const;

private:
  SDL_Surface* mSurface = nullptr; // owned
  std::unique_ptr<SdlRenderBackend> mBackend;
};

} // namespace Engine
