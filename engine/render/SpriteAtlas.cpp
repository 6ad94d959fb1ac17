#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {

using Json = nlohmann::json;

// A frame's integer field; false (and logged) when it is missing or not a whole number.
bool ReadInt(const Json& frame, const char* key, int& out, const std::string& source, size_t index) {
  auto it = frame.find(key);
  if (it == frame.end() || !it->is_number_integer()) {
    Log::ErrorF("Sprite atlas \"{}\", frame {}: \"{}\" must be a whole number of pixels; frame skipped",
                source, index, key);
    return false;
  }
  out = it->get<int>();
  return true;
}

float ReadFloat(const Json& object, const char* key, float fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& jsonPath,
                                               RenderBackend& backend) {
  std::filesystem::path path = jsonPath;
  if (path.extension() != ".json") {
    path += ".json";
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::ErrorF("Sprite atlas \"{}\" not found", path.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string(), path.parent_path(), backend);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, const std::string& sourceName,
                                                const std::filesystem::path& imageFolder,
                                                RenderBackend& backend) {
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::ErrorF("Sprite atlas \"{}\" is not a JSON object; expected {{\"image\", \"frames\": [...]}}",
                sourceName);
    return nullptr;
  }
  // "image": the PNG beside the JSON; by default the JSON's own name with .png.
  std::string image = std::filesystem::path(sourceName).stem().string() + ".png";
  if (auto it = root.find("image"); it != root.end() && it->is_string()) {
    image = it->get<std::string>();
  }
  // "pixelsPerUnit": atlas pixels per world unit.
  const float pixelsPerUnit = ReadFloat(root, "pixelsPerUnit", 100.0F);
  if (pixelsPerUnit <= 0.0F) {
    Log::ErrorF("Sprite atlas \"{}\": \"pixelsPerUnit\" must be above 0", sourceName);
    return nullptr;
  }
  auto frames = root.find("frames");
  if (frames == root.end() || !frames->is_array()) {
    Log::ErrorF("Sprite atlas \"{}\": \"frames\" must be an array of frames", sourceName);
    return nullptr;
  }
  auto texture = backend.LoadTexture(imageFolder / image);
  if (!texture) {
    Log::ErrorF("Sprite atlas \"{}\": its image \"{}\" cannot be loaded", sourceName, image);
    return nullptr;
  }

  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->mName = sourceName;
  atlas->mTexture = texture;
  for (size_t index = 0; index < frames->size(); ++index) {
    const Json& frame = (*frames)[index];
    // "name": unique within the atlas.
    auto name = frame.is_object() ? frame.find("name") : frame.end();
    if (!frame.is_object() || name == frame.end() || !name->is_string() || name->get<std::string>().empty()) {
      Log::ErrorF("Sprite atlas \"{}\", frame {}: expected an object with a \"name\"; frame skipped",
                  sourceName, index);
      continue;
    }
    Sprite sprite;
    sprite.name = name->get<std::string>();
    // "x", "y", "w", "h": the frame's rectangle in image pixels, y downward.
    if (!ReadInt(frame, "x", sprite.x, sourceName, index) ||
        !ReadInt(frame, "y", sprite.y, sourceName, index) ||
        !ReadInt(frame, "w", sprite.width, sourceName, index) ||
        !ReadInt(frame, "h", sprite.height, sourceName, index)) {
      continue;
    }
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.x < 0 || sprite.y < 0 ||
        sprite.x + sprite.width > texture->Width() || sprite.y + sprite.height > texture->Height()) {
      Log::ErrorF(
          "Sprite atlas \"{}\", frame {} \"{}\": rectangle ({}, {}, {} x {}) is not inside the {} x {} "
          "image; frame skipped",
          sourceName, index, sprite.name, sprite.x, sprite.y, sprite.width, sprite.height, texture->Width(),
          texture->Height());
      continue;
    }
    if (atlas->mIndexByName.contains(sprite.name)) {
      Log::ErrorF("Sprite atlas \"{}\", frame {}: the name \"{}\" is already used; frame skipped", sourceName,
                  index, sprite.name);
      continue;
    }
    // "pivotX", "pivotY": the anchor, normalised from the bottom-left corner.
    sprite.pivot = {ReadFloat(frame, "pivotX", 0.5F), ReadFloat(frame, "pivotY", 0.5F)};
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.texture = texture;
    atlas->mIndexByName.emplace(sprite.name, atlas->mSprites.size());
    atlas->mSprites.push_back(std::move(sprite));
  }
  return atlas;
}

const Sprite* SpriteAtlas::FindSprite(std::string_view name) const {
  auto it = mIndexByName.find(std::string(name));
  return it == mIndexByName.end() ? nullptr : &mSprites[it->second];
}

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const Sprite* sprite = FindSprite(name);
  return sprite != nullptr ? std::optional<Sprite>(*sprite) : std::nullopt;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(mSprites.size());
  for (const Sprite& sprite : mSprites) {
    names.push_back(sprite.name);
  }
  return names;
}

} // namespace Engine
