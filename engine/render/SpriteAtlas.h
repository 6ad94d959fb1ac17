#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class RenderBackend;

// One PNG and its named frames (format in engine/render/README.md). Frames are found by
// name; every frame shares the atlas texture, so sprites of one atlas draw in one batch.
class SpriteAtlas {
public:
  // What an atlas may hold (the shipped ones: 20 KB, 152 frames, pivots inside their frames).
  static constexpr uintmax_t MaxBytes = uintmax_t{4} << 20U;
  static constexpr size_t MaxFrames = 16384;
  static constexpr double MaxPivot = 10.0;

  // Reads "<path>.json" (or the path as given when it ends in .json) and its image. Null,
  // with the reason logged, when the JSON (a regular file of at most MaxBytes) or the image
  // cannot be read, or the atlas goes beyond the limits above; bad frames (a rectangle outside
  // the image, a pivot beyond MaxPivot) are logged and skipped.
  static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& jsonPath, RenderBackend& backend);
  // The same from JSON text already read; `imageFolder` is where the image file is looked for.
  static std::shared_ptr<SpriteAtlas> Parse(std::string_view json, const std::string& sourceName,
                                            const std::filesystem::path& imageFolder, RenderBackend& backend);
  // The texture of the atlas's "image" text; null when it cannot be had.
  using ImageLoader = std::function<std::shared_ptr<Texture>(const std::string& image)>;
  static std::shared_ptr<SpriteAtlas> Parse(std::string_view json, const std::string& sourceName,
                                            const ImageLoader& loadImage);
  // The atlas at an asset path, its document and image read through Resources (so through
  // the installed reader). The "image" is an asset path when it holds a "/", otherwise a
  // file name beside the document.
  static std::shared_ptr<SpriteAtlas> LoadAsset(std::string_view assetPath, RenderBackend& backend);
  // The image's asset path for an atlas at `assetPath` naming `image`.
  static std::string ImageAssetPath(std::string_view assetPath, std::string_view image);

  // The frame of that name, or nullopt.
  std::optional<Sprite> GetSprite(std::string_view name) const;
  const Sprite* FindSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const { return FindSprite(name) != nullptr; }
  // Frame names in file order.
  std::vector<std::string> SpriteNames() const;
  size_t SpriteCount() const { return mSprites.size(); }

  const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
  const std::string& Name() const { return mName; }

private:
  std::string mName;                 // the JSON file it came from, for log lines
  std::shared_ptr<Texture> mTexture; // the one image of every frame
  std::vector<Sprite> mSprites;      // in file order
  std::unordered_map<std::string, size_t> mIndexByName;
};

} // namespace Engine
