/*
 * Turns PNGs and surfaces into SDL textures and draws a sorted list of quads with them. Loaded
 * images are checked by their header, decoded to a surface and passed to CreateTexture, which ties
 * the result to the shared owner token. Submit resets the stats, takes one of two paths by mMode,
 * then puts the base clip back. Both paths go through ApplyClip, which falls back to the clip left
 * by SetClipRect, so SetClipRect must come before the Submit it is to limit.
 */
#include "engine/render/SdlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/PngHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

SdlRenderBackend::SubmitMode ResolveMode(SDL_Renderer* renderer, SdlRenderBackend::SubmitMode mode) {
  // An explicit choice is kept without asking the renderer. Auto is settled here into Copy or
  // Geometry, so mMode never holds Auto.
  if (mode != SdlRenderBackend::SubmitMode::Auto) {
    return mode;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0;
  return software ? SdlRenderBackend::SubmitMode::Copy : SdlRenderBackend::SubmitMode::Geometry;
}

} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SubmitMode mode)
    : mRenderer(renderer), mMode(ResolveMode(renderer, mode)), mOwner(std::make_shared<Texture::Owner>()) {
  assert(renderer != nullptr);
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  // CreateTexture reads mRenderer and mOwner, so both must be set by now. It copies the pixels, so
  // the surface can be freed right after.
  mWhitePixel = CreateTexture(white, "white");
  SDL_FreeSurface(white);
}

SdlRenderBackend::~SdlRenderBackend() {
  // The order matters: SDL_DestroyRenderer also frees the textures made from it, so destroying one
  // of them afterwards would touch freed memory. The white pixel goes while the renderer still
  // lives.
  mWhitePixel.reset();
  mOwner.reset(); // textures still held elsewhere stop touching SDL from here on
  SDL_DestroyRenderer(mRenderer);
}

void SdlRenderBackend::SetMode(SubmitMode mode) {
  mMode = ResolveMode(mRenderer, mode);
}

std::shared_ptr<Texture> SdlRenderBackend::LoadTexture(const std::filesystem::path& png) {
  // The header first: a file that is no PNG, or one whose size would take the decoder gigabytes,
  // is refused before any pixel is read.
  int width = 0;
  int height = 0;
  if (!PngHeader::ReadTextureSize(png, width, height)) {
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(png.string().c_str());
  if (surface == nullptr) {
    Log::ErrorF("Texture \"{}\" cannot be read: {}", png.string(), IMG_GetError());
    return nullptr;
  }
  auto texture = CreateTexture(surface, png.string());
  SDL_FreeSurface(surface);
  return texture;
}

std::shared_ptr<Texture> SdlRenderBackend::LoadTextureFromMemory(std::span<const unsigned char> png,
                                                                 const std::string& name) {
  int width = 0;
  int height = 0;
  if (!PngHeader::ReadTextureSize(png, name, width, height)) {
    return nullptr;
  }
  // The stream reads the caller's bytes in place, so they must last until decoding ends. The 1
  // makes IMG_Load_RW close the stream, on failure too.
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* surface = stream == nullptr ? nullptr : IMG_Load_RW(stream, 1);
  if (surface == nullptr) {
    Log::ErrorF("Texture \"{}\" cannot be read: {}", name, IMG_GetError());
    return nullptr;
  }
  auto texture = CreateTexture(surface, name);
  SDL_FreeSurface(surface);
  return texture;
}

std::shared_ptr<Texture> SdlRenderBackend::CreateTexture(SDL_Surface* surface, const std::string& name) {
  if (surface == nullptr) {
    return nullptr;
  }
  SDL_Texture* native = SDL_CreateTextureFromSurface(mRenderer, surface);
  if (native == nullptr) {
    Log::ErrorF("Texture \"{}\" cannot be made: {}", name, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(surface->w, surface->h, name, native, mOwner);
}

std::shared_ptr<Texture> SdlRenderBackend::CreateBlankTexture(int width, int height,
                                                              const std::string& name) {
  // The new texture's pixels are undefined until UpdateTexture writes them.
  SDL_Texture* native =
      SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (native == nullptr) {
    Log::ErrorF("Texture \"{}\" ({} x {}) cannot be made: {}", name, width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(width, height, name, native, mOwner);
}

void SdlRenderBackend::UpdateTexture(Texture& texture, int x, int y, SDL_Surface* pixels) {
  SDL_Texture* native = texture.Native();
  if (native == nullptr || pixels == nullptr) {
    return;
  }
  // SDL_UpdateTexture copies raw bytes without converting them, so the pixels are first brought to
  // RGBA32, the format CreateBlankTexture uses.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    return;
  }
  const SDL_Rect area{x, y, rgba->w, rgba->h};
  SDL_UpdateTexture(native, &area, rgba->pixels, rgba->pitch);
  SDL_FreeSurface(rgba);
}

int SdlRenderBackend::Width() const {
  int w = 0;
  int h = 0;
  // The logical size is 0 × 0 when none is set, and then the real output size counts. A logical
  // 1280 × 720 on a 2560 × 1440 output gives 1280.
  SDL_RenderGetLogicalSize(mRenderer, &w, &h);
  if (w == 0) {
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
  }
  return w;
}

int SdlRenderBackend::Height() const {
  int w = 0;
  int h = 0;
  SDL_RenderGetLogicalSize(mRenderer, &w, &h);
  if (h == 0) {
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
  }
  return h;
}

void SdlRenderBackend::Clear(Color color) {
  SDL_SetRenderDrawColor(mRenderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                         Color::ToByte(color.a));
  SDL_RenderClear(mRenderer);
}

void SdlRenderBackend::SetClipRect(const Rect* screenRect) {
  // The base clip is kept so that ApplyClip and Submit can return to it after an item's own clip.
  // The position rounds down and the size up: x 10.7 and width 99.2 become 10 and 100.
  mHasBaseClip = screenRect != nullptr;
  if (mHasBaseClip) {
    mBaseClip = {static_cast<int>(std::floor(screenRect->x)), static_cast<int>(std::floor(screenRect->y)),
                 static_cast<int>(std::ceil(screenRect->width)),
                 static_cast<int>(std::ceil(screenRect->height))};
  }
  SDL_RenderSetClipRect(mRenderer, mHasBaseClip ? &mBaseClip : nullptr);
  mItemClipActive = false;
}

void SdlRenderBackend::ApplyClip(const DrawItem& item) {
  // An item's rectangle replaces the base clip and is not intersected with it here. The flag
  // spares unclipped items an SDL call while the base clip is already in force.
  if (item.IsClipped()) {
    const SDL_Rect clip{item.clipX, item.clipY, std::max(item.clipW, 0), std::max(item.clipH, 0)};
    SDL_RenderSetClipRect(mRenderer, &clip);
    mItemClipActive = true;
  } else if (mItemClipActive) {
    SDL_RenderSetClipRect(mRenderer, mHasBaseClip ? &mBaseClip : nullptr);
    mItemClipActive = false;
  }
}

void SdlRenderBackend::Submit(const DrawList& sortedList) {
  mStats = {sortedList.Size(), 0, 0};
  if (mMode == SubmitMode::Geometry) {
    SubmitGeometry(sortedList);
  } else {
    SubmitCopies(sortedList);
  }
  // Without this the last item's clip would stay on the renderer for whatever is drawn next.
  if (mItemClipActive) {
    SDL_RenderSetClipRect(mRenderer, mHasBaseClip ? &mBaseClip : nullptr);
    mItemClipActive = false;
  }
}

void SdlRenderBackend::SubmitGeometry(const DrawList& list) {
  const auto& items = list.Items();
  for (const DrawList::Batch& batch : list.Batches()) {
    ++mStats.batches;
    const Texture* texture = items[batch.first].texture.get();
    SDL_Texture* native = texture != nullptr ? texture->Native() : nullptr;
    if (native == nullptr) {
      continue;
    }
    // One call draws the whole batch, so the first item's clip stands for all of its items.
    ApplyClip(items[batch.first]);
    const float texW = static_cast<float>(texture->Width());
    const float texH = static_cast<float>(texture->Height());
    mVertices.clear();
    mIndices.clear();
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      const DrawItem& it = items[i];
      // Texture coordinates are fractions of the texture: srcX 64 and srcW 32 in a width of 256
      // give 0.25 and 0.375. A flip swaps the two ends and leaves the corners in place.
      float u0 = it.srcX / texW;
      float u1 = (it.srcX + it.srcW) / texW;
      float v0 = it.srcY / texH;
      float v1 = (it.srcY + it.srcH) / texH;
      if (it.flipX) {
        std::swap(u0, u1);
      }
      if (it.flipY) {
        std::swap(v0, v1);
      }
      const SDL_Color color{it.r, it.g, it.b, it.a};
      const float corners[4][2] = {{0, 0}, {it.dstW, 0}, {it.dstW, it.dstH}, {0, it.dstH}};
      const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      const float radians = it.angle * std::numbers::pi_v<float> / 180.0F;
      const float c = std::cos(radians);
      const float s = std::sin(radians);
      const int base = static_cast<int>(mVertices.size());
      for (int k = 0; k < 4; ++k) {
        // Corners turn about the item's centre, clockwise on screen for a positive angle. In a 20
        // × 20 quad with centre (10, 10), a 90 degree turn takes the top-left corner from (-10,
        // -10) to (10, -10), the top right.
        float px = corners[k][0] - it.centerX;
        float py = corners[k][1] - it.centerY;
        if (it.angle != 0.0F) {
          const float rx = px * c - py * s;
          py = px * s + py * c;
          px = rx;
        }
        mVertices.push_back(
            {{it.dstX + it.centerX + px, it.dstY + it.centerY + py}, color, {uv[k][0], uv[k][1]}});
      }
      // Two triangles share the diagonal from corner 0 to corner 2. The second quad has base 4 and
      // adds 4, 5, 6, 4, 6, 7.
      for (int k : {0, 1, 2, 0, 2, 3}) {
        mIndices.push_back(base + k);
      }
    }
    SDL_RenderGeometry(mRenderer, native, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
    ++mStats.drawCalls;
  }
}

void SdlRenderBackend::SubmitCopies(const DrawList& list) {
  const Texture* lastTexture = nullptr;
  const DrawItem* lastItem = nullptr;
  SDL_Texture* native = nullptr;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  for (const DrawItem& it : list.Items()) {
    if (lastItem == nullptr || !it.SameClip(*lastItem)) {
      ApplyClip(it);
    }
    lastItem = &it;
    if (it.texture.get() != lastTexture || lastTexture == nullptr) {
      ++mStats.batches;
      lastTexture = it.texture.get();
      native = lastTexture != nullptr ? lastTexture->Native() : nullptr;
      if (native != nullptr) {
        // SDL keeps the tint on the texture between draws, so it is read back at each switch; the
        // tests below then set only what differs.
        SDL_GetTextureColorMod(native, &r, &g, &b);
        SDL_GetTextureAlphaMod(native, &a);
      }
    }
    if (native == nullptr) {
      continue;
    }
    if (it.r != r || it.g != g || it.b != b) {
      r = it.r;
      g = it.g;
      b = it.b;
      SDL_SetTextureColorMod(native, r, g, b);
    }
    if (it.a != a) {
      a = it.a;
      SDL_SetTextureAlphaMod(native, a);
    }
    const SDL_Rect src{it.srcX, it.srcY, it.srcW, it.srcH};
    const SDL_FRect dst{it.dstX, it.dstY, it.dstW, it.dstH};
    // Unturned, unflipped quads take the plain copy; the other call wants degrees and a centre
    // measured from the corner of dst.
    if (it.angle == 0.0F && !it.flipX && !it.flipY) {
      SDL_RenderCopyF(mRenderer, native, &src, &dst);
    } else {
      const SDL_FPoint center{it.centerX, it.centerY};
      const int flip = (it.flipX ? SDL_FLIP_HORIZONTAL : 0) | (it.flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(mRenderer, native, &src, &dst, it.angle, &center,
                        static_cast<SDL_RendererFlip>(flip));
    }
    ++mStats.drawCalls;
  }
}

void SdlRenderBackend::Present() {
  SDL_RenderPresent(mRenderer);
}

} // namespace Engine
