#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

// A rectangle of a texture with its anchor: what a sprite renderer shows. A value type;
// it keeps its texture alive.
struct Sprite {
  std::shared_ptr<Texture> texture; // null: an empty sprite that draws nothing
  int x = 0;                        // top-left corner in the texture, pixels, y downward
  int y = 0;
  int width = 0; // pixels
  int height = 0;
  Vector2 pivot{0.5F, 0.5F};    // normalised, (0, 0) = bottom-left of the frame
  float pixelsPerUnit = 100.0F; // texture pixels per world unit
  std::string name;             // frame name in its atlas

  bool IsValid() const { return texture != nullptr && width > 0 && height > 0; }
  // Size in world units at scale one.
  Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

} // namespace Engine
