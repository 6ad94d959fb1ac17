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
  static std::optional<std::string> LoadText(std::string_view assetPath);
  static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view assetPath);
  // The file an asset path names, or empty when there is none (nothing is logged).
  static std::optional<std::filesystem::path> Resolve(std::string_view assetPath);
  static bool Exists(std::string_view assetPath) { return Resolve(assetPath).has_value(); }
  // The extensions tried, in order ("" last: the path as it stands).
  static const std::vector<std::string>& Extensions();
};

} // namespace Engine
