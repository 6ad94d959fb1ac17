/*
 * Finds the size of a PNG from its first 24 bytes without decoding any pixels. The bytes come from
 * a file or from memory and go through the same check; the ReadTextureSize variants add the error
 * line to the log. Width and height are written only on success.
 */
#include "engine/render/PngHeader.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Engine::PngHeader {

bool ReadSizeInMemory(std::string_view bytes, int& width, int& height, std::string& error) {
  // The signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
  static constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // 16 fixed bytes plus two 4-byte sizes make 24.
  if (bytes.size() < 24 || !bytes.starts_with(start)) {
    error = "not a PNG file";
    return false;
  }
  // The most significant byte comes first: 00 00 07 80 reads as 0x780, which is 1920.
  const auto be32 = [&](size_t at) {
    const auto byte = [&](size_t k) { return uint32_t{static_cast<unsigned char>(bytes[at + k])}; };
    return (byte(0) << 24U) | (byte(1) << 16U) | (byte(2) << 8U) | byte(3);
  };
  const uint32_t w = be32(16);
  const uint32_t h = be32(20);
  if (w == 0 || h == 0 || w > MaxSide || h > MaxSide) {
    error = fmt::format("an image of {} x {} pixels; expected 1 to {} on each side", w, h, MaxSide);
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool ReadSize(const std::filesystem::path& png, int& width, int& height, std::string& error) {
  // O_NONBLOCK keeps the open from waiting on a named pipe without a writer; the fstat check then
  // turns down whatever is not a regular file.
  const int fd = ::open(png.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  std::array<char, 24> head{};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const ssize_t got = regular ? ::read(fd, head.data(), head.size()) : 0;
  ::close(fd);
  if (!regular) {
    error = "not a regular file";
    return false;
  }
  // A failed read becomes an empty view and a short one stays short, so both end as "not a PNG
  // file".
  return ReadSizeInMemory(std::string_view(head.data(), got > 0 ? static_cast<size_t>(got) : 0), width,
                          height, error);
}

bool ReadTextureSize(const std::filesystem::path& png, int& width, int& height) {
  std::string error;
  if (!ReadSize(png, width, height, error)) {
    Log::ErrorF("Texture \"{}\" cannot be read: {}", png.string(), error);
    return false;
  }
  return true;
}

bool ReadTextureSize(std::span<const unsigned char> png, const std::string& name, int& width, int& height) {
  std::string error;
  if (!ReadSizeInMemory(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), width,
                        height, error)) {
    Log::ErrorF("Texture \"{}\" cannot be read: {}", name, error);
    return false;
  }
  return true;
}

} // namespace Engine::PngHeader
