/*
 * Builds a sprite atlas from a JSON document and the one image it names. Load reads the document
 * from a file and LoadAsset through Resources; both end in the Parse that takes an image loader,
 * which is the only place that fills an atlas. A fault in the document as a whole gives null,
 * while a fault in one frame only drops that frame. The image is loaded before the frames are
 * read, because each rectangle is checked against its real size. Lookups go from name to index to
 * sprite.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/assets/Resources.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/render/PngHeader.h"
#include "engine/render/RenderBackend.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {

using Json = nlohmann::json;

// A frame's integer field; false (and logged) when it is missing, not a whole number, or
// beyond the largest image.
bool ReadPixels(const Json& frame, const char* key, int& out, const std::string& source, size_t index) {
  auto it = frame.find(key);
  // The range is tested in 64 bits before narrowing, so 5000000000 is refused instead of wrapping
  // into a small int. A value written as 12.0 is refused too, since JSON reads it as a float.
  if (it == frame.end() || !it->is_number_integer() || it->get<int64_t>() < 0 ||
      it->get<int64_t>() > PngHeader::MaxSide) {
    Log::ErrorF("Sprite atlas \"{}\", frame {}: \"{}\" must be a whole number of pixels from 0 to {}; frame "
                "skipped",
                source, index, key, PngHeader::MaxSide);
    return false;
  }
  out = static_cast<int>(it->get<int64_t>());
  return true;
}

// A number field within [min, max]; the fallback when it is missing, none when it is out of range.
std::optional<float> ReadFloat(const Json& object, const char* key, float fallback, double min, double max) {
  auto it = object.find(key);
  if (it == object.end()) {
    return fallback;
  }
  // A value of another type gives none as well, not the fallback. The negated test also refuses
  // NaN, for which both comparisons are false.
  if (!it->is_number() || !(it->get<double>() >= min && it->get<double>() <= max)) {
    return std::nullopt;
  }
  return static_cast<float>(it->get<double>());
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& jsonPath,
                                               RenderBackend& backend) {
  std::filesystem::path path = jsonPath;
  if (path.extension() != ".json") {
    // The extension is appended, not swapped: "Hero" becomes "Hero.json" and "Hero.v2" becomes
    // "Hero.v2.json".
    path += ".json";
  }
  std::error_code error;
  // This comes before the open, which could block on a FIFO. With an error code passed, the call
  // reports trouble without throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::ErrorF("Sprite atlas \"{}\" not found (or not a regular file)", path.string());
    return nullptr;
  }
  const uintmax_t size = std::filesystem::file_size(path, error);
  // The size is capped before a buffer of that size is allocated.
  if (error || size > MaxBytes) {
    Log::ErrorF("Sprite atlas \"{}\": {} bytes; at most {} are read", path.string(), size, MaxBytes);
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  // The read also fails when the file has become shorter than the size just taken. An empty file
  // passes here and is refused by Parse as no JSON object.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    Log::ErrorF("Sprite atlas \"{}\" cannot be read", path.string());
    return nullptr;
  }
  return Parse(text, path.string(), path.parent_path(), backend);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, const std::string& sourceName,
                                                const std::filesystem::path& imageFolder,
                                                RenderBackend& backend) {
  // Capturing by reference works because the other Parse calls the loader before it returns and
  // does not keep it.
  return Parse(json, sourceName,
               [&](const std::string& image) { return backend.LoadTexture(imageFolder / image); });
}

std::string SpriteAtlas::ImageAssetPath(std::string_view assetPath, std::string_view image) {
  std::filesystem::path imagePath{std::string(image)};
  // For the atlas "UI/Icons", "Icons.png" gives "UI/Icons", while "Atlas/Hero.png" ignores the
  // atlas's folder and gives "Atlas/Hero". Only ".png" is cut off; another extension stays.
  if (image.find('/') == std::string_view::npos) {
    imagePath = std::filesystem::path(std::string(assetPath)).parent_path() / imagePath;
  }
  if (imagePath.extension() == ".png") {
    imagePath.replace_extension();
  }
  return imagePath.generic_string();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadAsset(std::string_view assetPath, RenderBackend& backend) {
  auto text = Resources::LoadText(assetPath, MaxBytes); // a missing document is logged by its reader
  if (!text) {
    return nullptr;
  }
  const std::string source(assetPath);
  // The asset path serves as the source name, so an atlas without "image" looks for an image of
  // its own name beside it. Null from here makes Parse log and give up.
  return Parse(*text, source, [&](const std::string& image) -> std::shared_ptr<Texture> {
    const std::string imagePath = ImageAssetPath(source, image);
    auto bytes = Resources::Load(imagePath, ResourceKind::Image);
    return bytes ? backend.LoadTextureFromMemory(*bytes, imagePath) : nullptr;
  });
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view json, const std::string& sourceName,
                                                const ImageLoader& loadImage) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::ErrorF("Sprite atlas \"{}\" is not a JSON object; expected {{\"image\", \"frames\": [...]}}",
                sourceName);
    return nullptr;
  }
  // "image": the PNG beside the JSON, or the image's asset path ("Atlas/png_s/Hero"); by default
  // the JSON's own name with .png.
  std::string image = std::filesystem::path(sourceName).stem().string() + ".png";
  if (auto it = root.find("image"); it != root.end() && it->is_string()) {
    image = it->get<std::string>();
  }
  // The name comes from the document, so it is checked before a loader turns it into a path.
  if (!AssetPath::StaysInside(image)) {
    Log::ErrorF("Sprite atlas \"{}\": \"image\" \"{}\" must name a file beside the atlas or an asset path",
                sourceName, image);
    return nullptr;
  }
  // "pixelsPerUnit": atlas pixels per world unit.
  const std::optional<float> pixelsPerUnit = ReadFloat(root, "pixelsPerUnit", 100.0F, 0.001, 100000.0);
  if (!pixelsPerUnit || *pixelsPerUnit <= 0.0F) {
    Log::ErrorF("Sprite atlas \"{}\": \"pixelsPerUnit\" must be above 0 and at most 100000", sourceName);
    return nullptr;
  }
  auto frames = root.find("frames");
  if (frames == root.end() || !frames->is_array() || frames->size() > MaxFrames) {
    Log::ErrorF("Sprite atlas \"{}\": \"frames\" must be an array of at most {} frames", sourceName,
                MaxFrames);
    return nullptr;
  }
  // Loading waits until the document's own checks have passed, so a bad document costs no image
  // decoding.
  auto texture = loadImage(image);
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
    if (!ReadPixels(frame, "x", sprite.x, sourceName, index) ||
        !ReadPixels(frame, "y", sprite.y, sourceName, index) ||
        !ReadPixels(frame, "w", sprite.width, sourceName, index) ||
        !ReadPixels(frame, "h", sprite.height, sourceName, index)) {
      continue;
    }
    // ReadPixels lets 0 through, so empty frames are refused here. Its limit of 4096 also keeps
    // the sums from overflowing. In an image 128 wide, x 100 with width 28 fits and width 29 does
    // not.
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.x < 0 || sprite.y < 0 ||
        sprite.x + sprite.width > texture->Width() || sprite.y + sprite.height > texture->Height()) {
      Log::ErrorF(
          "Sprite atlas \"{}\", frame {} \"{}\": rectangle ({}, {}, {} x {}) is not inside the {} x {} "
          "image; frame skipped",
          sourceName, index, sprite.name, sprite.x, sprite.y, sprite.width, sprite.height, texture->Width(),
          texture->Height());
      continue;
    }
    // The first frame with a name keeps it.
    if (atlas->mIndexByName.contains(sprite.name)) {
      Log::ErrorF("Sprite atlas \"{}\", frame {}: the name \"{}\" is already used; frame skipped", sourceName,
                  index, sprite.name);
      continue;
    }
    // "pivotX", "pivotY": the anchor, normalised from the bottom-left corner (a little outside
    // the frame at most).
    const std::optional<float> pivotX = ReadFloat(frame, "pivotX", 0.5F, -MaxPivot, MaxPivot);
    const std::optional<float> pivotY = ReadFloat(frame, "pivotY", 0.5F, -MaxPivot, MaxPivot);
    if (!pivotX || !pivotY) {
      Log::ErrorF(
          "Sprite atlas \"{}\", frame {} \"{}\": \"pivotX\" and \"pivotY\" must be numbers from {} to "
          "{}; frame skipped",
          sourceName, index, sprite.name, -MaxPivot, MaxPivot);
      continue;
    }
    sprite.pivot = {*pivotX, *pivotY};
    sprite.pixelsPerUnit = *pixelsPerUnit;
    sprite.texture = texture;
    // The index is taken before the push, when the list's size is the place the sprite will get.
    // The name must also be copied before the sprite is moved from.
    atlas->mIndexByName.emplace(sprite.name, atlas->mSprites.size());
    atlas->mSprites.push_back(std::move(sprite));
  }
  // An atlas whose frames were all skipped is still returned, with no sprites.
  return atlas;
}

// The pointer leads into mSprites, so it holds only as long as the atlas does. GetSprite returns a
// copy that keeps the texture alive by itself.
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
  // The names come from the list because the map has no order; skipped frames do not appear.
  for (const Sprite& sprite : mSprites) {
    names.push_back(sprite.name);
  }
  return names;
}

} // namespace Engine
