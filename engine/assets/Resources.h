#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Reads packaged resources by asset path without extension ("Document/txt/Item") from
// Application::ResourcesPath(). A path names the first existing file of path + ".txt",
// ".json", ".bytes", then the path as it stands. Missing resources log an error naming
// the path and give an empty result.
class Resources {
public:
  // Files larger than this are refused unless the caller allows more (or less).
  static constexpr size_t DefaultMaxBytes = size_t{64} << 20U;

  // Nothing (logged with the path and the reason) when the resource is missing, cannot be read
  // or holds more than `maxBytes`.
  static std::optional<std::string> LoadText(std::string_view assetPath, size_t maxBytes = DefaultMaxBytes);
  static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view assetPath);
  // The file an asset path names, or empty when there is none (nothing is logged).
  static std::optional<std::filesystem::path> Resolve(std::string_view assetPath);
  static bool Exists(std::string_view assetPath) { return Resolve(assetPath).has_value(); }
  // The extensions tried, in order ("" last: the path as it stands).
  static const std::vector<std::string>& Extensions();
};

} // namespace Engine
