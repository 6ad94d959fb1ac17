#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <utility>

namespace Engine {

namespace {
std::atomic<uint32_t> gNextTextureId{1};
}

Texture::Texture(int width, int height, std::string name, SDL_Texture* sdlTexture, std::weak_ptr<Owner> owner)
    : mWidth(width), mHeight(height), mName(std::move(name)), mId(gNextTextureId++), mSdlTexture(sdlTexture),
      mOwner(std::move(owner)) {}

Texture::~Texture() {
  // SDL frees a renderer's textures with the renderer; only free ours while it lives.
  if (mSdlTexture != nullptr && !mOwner.expired()) {
    SDL_DestroyTexture(mSdlTexture);
  }
}

SDL_Texture* Texture::Native() const {
  return mOwner.expired() ? nullptr : mSdlTexture;
}

} // namespace Engine
