#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine::PngHeader {

// The largest side of an image the game takes: a decoded image of 4096 × 4096 is 64 MiB, and
// every phone GPU the game runs on takes textures of that size (the shipped images reach 2260).
constexpr int MaxSide = 4096;

// Width and height from a PNG's header, without decoding the image. False, with the reason in
// `error`, when the path is not a regular file, not a PNG, or the image is empty or larger than
// MaxSide on a side; a FIFO or a device is refused at once instead of blocking.
bool ReadSize(const std::filesystem::path& png, int& width, int& height, std::string& error);
// ReadSize for a texture about to be made: a refusal is logged ("Texture \"<path>\" cannot be
// read: <reason>").
bool ReadTextureSize(const std::filesystem::path& png, int& width, int& height);
// The same for a texture's PNG in memory; `name` names it in the message.
bool ReadTextureSize(std::span<const unsigned char> png, const std::string& name, int& width, int& height);
// The same for an image in memory (a download, a bundle's image).
bool ReadSizeInMemory(std::string_view bytes, int& width, int& height, std::string& error);

} // namespace Engine::PngHeader
