#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// A filesystem path as an absolute "file://" address: made absolute against the working
// folder, separators as "/", and every byte other than letters, digits and -._~/ written
// as %XX (so spaces, '#', '?', '%' and UTF-8 names survive the trip through a web request).
std::string FilePathToUri(const std::filesystem::path& path);

// Percent-encodes every byte except letters, digits and -._~ (and the characters in keep).
std::string PercentEncode(const std::string& text, const std::string& keep = "");

} // namespace Engine
