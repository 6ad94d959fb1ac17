#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SaveHost {

// The share picture: a QR code of an address as a PNG (black modules on white, a quiet
// zone of four modules around, `moduleSize` pixels per module). Nullopt when the text does
// not fit in a QR code or the image cannot be written.
std::optional<std::string> MakeShareCodePng(std::string_view text, int moduleSize = 8);

} // namespace SaveHost
