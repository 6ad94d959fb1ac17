#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What an asset path is read as; it decides the file extensions tried.
enum class ResourceKind {
  Document, // ".txt", ".json", ".bytes", then the path as it stands
  Image,    // ".png", then the path as it stands
  Sound,    // ".wav", then the path as it stands
};

// Reads packaged resources by asset path without extension ("Document/txt/Item") from
// Application::ResourcesPath(). A path names the first existing file of the path with its
// kind's extensions. Missing resources log an error naming the path and give an empty result.
//
// The program may install a reader that every load of the engine goes through (the game's
// asset manager, which also reads bundles); without one the files are read.
class Resources {
public:
  using Bytes = std::vector<unsigned char>;
  using Reader = std::function<std::optional<Bytes>(std::string_view assetPath, ResourceKind kind)>;

  // Resources larger than this are refused unless the caller allows more (or less).
  static constexpr size_t DefaultMaxBytes = size_t{64} << 20U;

  // Installs the reader of every load; an empty one goes back to the files.
  static void SetReader(Reader reader);
  static bool HasReader();

  // Through the installed reader, or the files. Nothing (logged with the path and the reason)
  // when the resource is missing, cannot be read or holds more than `maxBytes`.
  static std::optional<Bytes> Load(std::string_view assetPath, ResourceKind kind,
                                   size_t maxBytes = DefaultMaxBytes);
  static std::optional<std::string> LoadText(std::string_view assetPath, size_t maxBytes = DefaultMaxBytes);
  static std::optional<Bytes> LoadBytes(std::string_view assetPath) {
    return Load(assetPath, ResourceKind::Document);
  }

  // The packaged file itself, never the installed reader (the reader's own package source).
  static std::optional<Bytes> ReadFile(std::string_view assetPath, ResourceKind kind,
                                       size_t maxBytes = DefaultMaxBytes);
  // The file an asset path names, or empty when there is none or the path leaves the resources
  // folder (nothing is logged).
  static std::optional<std::filesystem::path> Resolve(std::string_view assetPath,
                                                      ResourceKind kind = ResourceKind::Document);
  static bool Exists(std::string_view assetPath) { return Resolve(assetPath).has_value(); }
  // The extensions tried, in order ("" last: the path as it stands).
  static const std::vector<std::string>& Extensions(ResourceKind kind = ResourceKind::Document);
};

} // namespace Engine
