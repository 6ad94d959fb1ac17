/*
 * Tests a path by its text alone, without touching the disk, so "a/../b" is refused although it
 * would end up inside the folder.
 */
#include "engine/core/AssetPath.h"

#include <algorithm>
#include <filesystem>

namespace Engine::AssetPath {

bool StaysInside(std::string_view path) {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
    return false;
  }
  return std::none_of(relative.begin(), relative.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

} // namespace Engine::AssetPath
