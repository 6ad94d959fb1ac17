#pragma once

#include <string_view>

namespace Engine::AssetPath {

// Whether an asset path names a file below the folder it is read from: relative, with no ".."
// part and no root (an absolute path or a drive would replace the folder when joined to it).
bool StaysInside(std::string_view path);

} // namespace Engine::AssetPath
