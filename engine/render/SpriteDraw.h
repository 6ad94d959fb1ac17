#pragma once

#include "engine/core/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Sprite.h"

namespace Engine {

// How one sprite sits in the world for a frame.
struct SpritePose {
  Vector3 position;          // world position of the sprite's pivot; z is depth
  float rotation = 0.0F;     // degrees, counter-clockwise
  Vector2 scale{1.0F, 1.0F}; // negative values mirror
  bool flipX = false;        // mirrors without moving the pivot's side
  bool flipY = false;
  Color color = Color::White(); // tint and alpha
  int layer = 0;                // sorting layer value
  int order = 0;                // order in layer
};

// Fills a draw item for a sprite seen through a camera. False when there is nothing to
// draw: an empty sprite, zero size or alpha, or the sprite lies wholly outside the view-port.
bool MakeSpriteItem(const Sprite& sprite, const SpritePose& pose, const CameraView& camera, DrawItem& item);

} // namespace Engine
