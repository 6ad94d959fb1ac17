#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

// One textured quad of the frame, already in screen pixels (origin top-left, y down).
struct DrawItem {
  // The source rectangle of the texture over a destination rectangle, tinted, at that place of
  // the sort.
  static DrawItem Quad(std::shared_ptr<Texture> texture, int srcX, int srcY, int srcW, int srcH,
                       const Rect& destination, Color tint, int layer, int order) {
    DrawItem item;
    item.texture = std::move(texture);
    item.srcX = srcX;
    item.srcY = srcY;
    item.srcW = srcW;
    item.srcH = srcH;
    item.dstX = destination.x;
    item.dstY = destination.y;
    item.dstW = destination.width;
    item.dstH = destination.height;
    item.SetTint(tint);
    item.layer = layer;
    item.order = order;
    return item;
  }

  void SetTint(Color tint) {
    r = Color::ToByte(tint.r);
    g = Color::ToByte(tint.g);
    b = Color::ToByte(tint.b);
    a = Color::ToByte(tint.a);
  }
  bool IsClipped() const { return clipW >= 0; }
  bool SameClip(const DrawItem& o) const {
    return clipW == o.clipW && (clipW < 0 || (clipX == o.clipX && clipY == o.clipY && clipH == o.clipH));
  }

  std::shared_ptr<Texture> texture; // keeps the pixels alive until the frame is submitted
  // Source rectangle in texture pixels.
  int srcX = 0;
  int srcY = 0;
  int srcW = 0;
  int srcH = 0;
  // Destination rectangle in screen pixels, before rotation.
  float dstX = 0.0F;
  float dstY = 0.0F;
  float dstW = 0.0F;
  float dstH = 0.0F;
  float angle = 0.0F;   // degrees, clockwise on screen, about (centerX, centerY)
  float centerX = 0.0F; // rotation centre, relative to the destination's top-left corner
  float centerY = 0.0F;
  bool flipX = false;
  bool flipY = false;
  uint8_t r = 255, g = 255, b = 255, a = 255; // tint and alpha, multiplied with the pixels
  // Drawing is limited to this screen rectangle (interface masks, scroll areas) when clipW >= 0.
  int clipX = 0;
  int clipY = 0;
  int clipW = -1;
  int clipH = -1;
  // Sort keys, see DrawList.
  int layer = 0;         // sorting layer value
  int order = 0;         // order in layer
  float depth = 0.0F;    // world z: larger is further back, drawn first
  float screenY = 0.0F;  // height on screen of the anchor: lower on screen (larger) drawn later
  uint32_t sequence = 0; // submission order, set by DrawList::Add
};

} // namespace Engine
