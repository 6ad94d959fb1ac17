/*
 * Turns a sprite, its pose and a camera into one draw item in screen pixels. Scale and flip flags
 * give the quad's size and mirroring, the camera places the pivot on screen, and the quad is
 * culled before anything is written. A false return therefore leaves the caller's item as it was.
 */
#include "engine/render/SpriteDraw.h"

#include <cmath>

namespace Engine {

bool MakeSpriteItem(const Sprite& sprite, const SpritePose& pose, const CameraView& camera, DrawItem& item) {
  if (!sprite.IsValid() || pose.color.a <= 0.0F || pose.scale.x == 0.0F || pose.scale.y == 0.0F) {
    return false;
  }
  // A flip flag and a negative scale cancel out: flipX with scale.x = -2 gives an unmirrored quad.
  // The sign lives on only here, as the size below uses the absolute scale.
  const bool flipX = pose.flipX != (pose.scale.x < 0.0F);
  const bool flipY = pose.flipY != (pose.scale.y < 0.0F);
  const float ppu = camera.PixelsPerUnit();
  const Vector2 size = sprite.WorldSize();
  const float w = size.x * std::fabs(pose.scale.x) * ppu;
  const float h = size.y * std::fabs(pose.scale.y) * ppu;
  // The pivot, from the destination's top-left corner; mirroring mirrors the pivot too.
  const float pivotX = (flipX ? 1.0F - sprite.pivot.x : sprite.pivot.x) * w;
  // World y points up and screen y down, hence the 1 - y in the unflipped case. With pivot.y =
  // 0.25 and h = 100 the pivot lies 75 pixels below the top edge, or 25 when flipped.
  const float pivotY = (flipY ? sprite.pivot.y : 1.0F - sprite.pivot.y) * h;
  const Vector3 anchor = camera.WorldToScreen(pose.position);

  // Cull against the view-port with a radius that covers any rotation about the pivot.
  const Rect view = camera.ViewportPixels();
  // The diagonal is the furthest a corner can be from a pivot inside the quad: 30 by 40 pixels
  // gives 50. Zero marks an unrotated quad, whose exact edges are tested instead.
  const float reach = pose.rotation == 0.0F ? 0.0F : std::hypot(w, h);
  const float left = anchor.x - (reach > 0.0F ? reach : pivotX);
  const float right = anchor.x + (reach > 0.0F ? reach : w - pivotX);
  const float top = anchor.y - (reach > 0.0F ? reach : pivotY);
  const float bottom = anchor.y + (reach > 0.0F ? reach : h - pivotY);
  if (right < view.x || left > view.x + view.width || bottom < view.y || top > view.y + view.height) {
    return false;
  }

  item.texture = sprite.texture;
  item.srcX = sprite.x;
  item.srcY = sprite.y;
  item.srcW = sprite.width;
  item.srcH = sprite.height;
  item.dstX = anchor.x - pivotX;
  item.dstY = anchor.y - pivotY;
  item.dstW = w;
  item.dstH = h;
  item.angle = -pose.rotation; // counter-clockwise in the world is clockwise-negative on screen
  item.centerX = pivotX;
  item.centerY = pivotY;
  item.flipX = flipX;
  item.flipY = flipY;
  item.SetTint(pose.color);
  item.layer = pose.layer;
  item.order = pose.order;
  item.depth = pose.position.z;
  item.screenY = anchor.y;
  return true;
}

} // namespace Engine
