/*
 * Draws a texture, or the part of it picked by uvRect, by wrapping it in a temporary sprite for
 * each draw.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"

#include <cmath>

namespace Engine {

bool RawImage::SetTexture(std::string_view assetPath) {
  auto bytes = Resources::Load(assetPath, ResourceKind::Image);
  // A failed load also drops the previous texture, so the old picture does not stay on screen.
  mTexture = bytes ? Graphics::Backend().LoadTextureFromMemory(*bytes, std::string(assetPath)) : nullptr;
  return mTexture != nullptr;
}

void RawImage::Draw(const UiDrawContext& context, const Rect& screenRect) {
  if (!mTexture || color.a <= 0.0F) {
    return;
  }
  Sprite sprite;
  sprite.texture = mTexture;
  // Sprites take whole pixels: a uv x of 0.25 on a texture 128 wide gives 32.
  sprite.x = static_cast<int>(std::lround(uvRect.x * static_cast<float>(mTexture->Width())));
  sprite.y = static_cast<int>(std::lround(uvRect.y * static_cast<float>(mTexture->Height())));
  sprite.width = static_cast<int>(std::lround(uvRect.width * static_cast<float>(mTexture->Width())));
  sprite.height = static_cast<int>(std::lround(uvRect.height * static_cast<float>(mTexture->Height())));
  Graphics::DrawSprite(sprite, screenRect, color, context.layer, context.order);
}

} // namespace Engine
