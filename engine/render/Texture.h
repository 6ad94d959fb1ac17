#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;

namespace Engine {

// Pixels the backend can draw from. A texture of the null backend has a size but no
// pixels. Textures are shared by the sprites that use them (std::shared_ptr); the backend
// that made them may go first, after which the texture simply draws nothing.
class Texture {
public:
  // The backend's liveness: textures hold it weakly and stop touching SDL once it is gone.
  struct Owner {};

  Texture(int width, int height, std::string name, SDL_Texture* sdlTexture, std::weak_ptr<Owner> owner);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  const std::string& Name() const { return mName; }
  // Increasing per texture made in this process: the draw list groups by it.
  uint32_t Id() const { return mId; }
  // The SDL texture, or null for the null backend or once the backend is gone.
  SDL_Texture* Native() const;

private:
  int mWidth;
  int mHeight;
  std::string mName;           // the file it came from, for log lines
  uint32_t mId;                // sort key, unique per texture
  SDL_Texture* mSdlTexture;    // owned; freed with the renderer when that goes first
  std::weak_ptr<Owner> mOwner; // expired once the backend is destroyed
};

} // namespace Engine
