/*
 * Holds the state of one shown sprite and packs it, with the object's transform, into a pose for
 * MakeSpriteItem. The SetFrame overloads funnel into the single-name one, which looks the frame up
 * in the current atlas. Enabling and disabling the component adds it to and removes it from
 * Graphics.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteDraw.h"

namespace Engine {

bool SpriteRenderer::SetFrame(std::string_view frameName) {
  if (!mAtlas) {
    return false;
  }
  const Sprite* sprite = mAtlas->FindSprite(frameName);
  if (sprite == nullptr) {
    return false;
  }
  mSprite = *sprite;
  return true;
}

bool SpriteRenderer::SetFrame(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view frameName) {
  // The frame is checked before the atlas is replaced, so a failed call keeps the old atlas as
  // well as the old sprite.
  if (!atlas || !atlas->HasSprite(frameName)) {
    return false;
  }
  mAtlas = atlas;
  return SetFrame(frameName);
}

bool SpriteRenderer::SetFrame(std::string_view atlasPath, std::string_view frameName) {
  return SetFrame(Graphics::LoadAtlas(atlasPath), frameName);
}

void SpriteRenderer::SetSortingLayer(std::string_view name) {
  mSortingLayer = SortingLayer::ValueOf(name);
}

bool SpriteRenderer::BuildDrawItem(const CameraView& camera, DrawItem& item) const {
  const Transform& t = transform();
  SpritePose pose;
  pose.position = t.Position();
  pose.rotation = t.Rotation();
  // Only x and y of the scale are used; a negative one mirrors the sprite and combines with the
  // flip flags in MakeSpriteItem.
  const Vector3 scale = t.LossyScale();
  pose.scale = {scale.x, scale.y};
  pose.flipX = mFlipX;
  pose.flipY = mFlipY;
  pose.color = mColor;
  pose.layer = mSortingLayer;
  pose.order = mSortingOrder;
  return MakeSpriteItem(mSprite, pose, camera, item);
}

// Runs from the mSerial initialiser, so renderers are numbered from 0 in construction order,
// whether or not they are enabled.
uint32_t SpriteRenderer::NextSerial() {
  static uint32_t next = 0;
  return next++;
}

void SpriteRenderer::OnEnable() {
  Graphics::Register(*this);
}
void SpriteRenderer::OnDisable() {
  Graphics::Unregister(*this);
}

} // namespace Engine
