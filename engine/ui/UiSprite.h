#pragma once

#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SpriteAtlas;

// A frame of a sprite atlas as the interface uses it: the sprite and its nine-slice border
// (left, bottom, right, top, in atlas pixels; the atlas JSON's optional "border" of a frame).
struct UiSprite {
  std::shared_ptr<SpriteAtlas> atlas; // keeps the atlas loaded
  Sprite sprite;
  std::array<float, 4> border{0, 0, 0, 0};

  bool IsValid() const { return sprite.IsValid(); }
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }

  // The frame of that name in the atlas at an asset path ("Atlas/Ui"); invalid, with a
  // warning naming both, when either is missing.
  static UiSprite Load(std::string_view atlasPath, std::string_view spriteName);
  // Forgets the borders read so far (between tests).
  static void ClearCache();
};

} // namespace Engine
