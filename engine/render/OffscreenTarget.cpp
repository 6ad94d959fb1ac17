/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, wrapped in a
 * backend. The caller selects that backend in Graphics, renders frames and then saves the surface
 * as a PNG.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

#include <SDL_image.h>

#include <system_error>

namespace Engine {

OffscreenTarget::OffscreenTarget(int width, int height, SdlRenderBackend::SubmitMode mode) {
  mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (mSurface == nullptr) {
    Log::ErrorF("Offscreen target {} x {} cannot be made: {}", width, height, SDL_GetError());
    return;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(mSurface);
  if (renderer == nullptr) {
    Log::ErrorF("Software renderer cannot be made: {}", SDL_GetError());
    // The surface is kept, so the size is still reported while Backend() is null.
    return;
  }
  mBackend = std::make_unique<SdlRenderBackend>(renderer, mode);
}

OffscreenTarget::~OffscreenTarget() {
  // Graphics must let go of the backend before it is destroyed, or it would keep a dangling
  // pointer.
  Graphics::ForgetBackend(mBackend.get());
  mBackend.reset(); // the renderer goes before the surface it draws into
  SDL_FreeSurface(mSurface);
}

int OffscreenTarget::Width() const {
  return mSurface != nullptr ? mSurface->w : 0;
}
int OffscreenTarget::Height() const {
  return mSurface != nullptr ? mSurface->h : 0;
}

bool OffscreenTarget::SavePng(const std::filesystem::path& path) const {
  if (mSurface == nullptr) {
    return false;
  }
  // A folder that cannot be made is not reported here; writing the PNG then fails and logs.
  std::error_code error;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
  }
  if (IMG_SavePNG(mSurface, path.string().c_str()) != 0) {
    Log::ErrorF("Screenshot \"{}\" cannot be written: {}", path.string(), IMG_GetError());
    return false;
  }
  return true;
}

} // namespace Engine
