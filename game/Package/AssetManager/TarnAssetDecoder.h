#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SpriteAtlas;
}

// Turns the raw bytes of a loaded asset into the engine objects the game draws with.
class TarnAssetDecoder {
public:
  // Whether the text is a sprite atlas document: a JSON object with a "frames" array that
  // is not a prefab (no "components"). Cheap for texts that never mention "frames".
  static bool IsSpriteAtlasText(std::string_view text);
  // A sprite over the whole image (pivot at its centre); an invalid sprite when the bytes
  // are no image.
  static Engine::Sprite MakeSprite(const std::vector<unsigned char>& bytes, const std::string& name);
};
