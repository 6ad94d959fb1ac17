/*
 * Walks the given folders and checks images, sounds and atlas documents by their structure,
 * without decoding pixels or samples. Run picks a check by extension and, for JSON, by folder.
 * ReadPng serves two purposes: CheckPng wants only its verdict, while CheckAtlas also uses the
 * size to test that frames fit. Files are read whole into memory, and the chunk loops prove that
 * bytes exist before reading them.
 */
#include "app/tools/contentcheck/core/MediaRules.h"

#include "engine/render/SpriteAtlas.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

namespace ContentCheck {

namespace {

// A file that cannot be opened gives an empty string, which each caller rejects as a bad
// signature, header or document.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The step through unsigned char stops a byte such as 0x89 from being sign-extended where char is
// signed. The bytes 00 00 01 00 give 256. The caller must make sure that four bytes exist from at
// onwards.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24U |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16U |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8U |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The WAV counterpart, lowest byte first: 10 00 00 00 in hex gives 16. It has the same
// precondition of four available bytes.
uint32_t LittleEndian32(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8U |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16U |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24U;
}

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// The image's size, or why it is not a whole PNG.
std::optional<PngSize> ReadPng(std::string_view bytes, std::string& why) {
  constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
  if (!bytes.starts_with(Signature)) {
    why = "not a PNG image (its signature is missing)";
    return std::nullopt;
  }
  // Chunks: length, type, data, CRC; the first is IHDR, the last IEND.
  size_t at = Signature.size();
  // Empty until the header chunk has been accepted, so it also tells the loop whether it is at the
  // first chunk.
  std::optional<PngSize> size;
  bool ended = false;
  // A chunk takes at least 12 bytes: 4 each for length, type and CRC. This condition also keeps
  // the subtraction below from wrapping.
  while (at + 12 <= bytes.size()) {
    const uint32_t length = BigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    // Compares against what is left instead of adding to at, so a huge length cannot overflow. In
    // a 100-byte file, a chunk at byte 33 may hold at most 55 bytes of data.
    if (length > bytes.size() - at - 12) {
      why = fmt::format("its chunk \"{}\" at byte {} runs past the end of the file", type, at);
      return std::nullopt;
    }
    if (!size) {
      if (type != "IHDR" || length != 13) {
        why = "its first chunk is not the image header";
        return std::nullopt;
      }
      // The length test above has shown that all 13 header bytes are present. Width and height are
      // the first two fields of the data, which starts 8 bytes into the chunk.
      size = PngSize{BigEndian32(bytes, at + 8), BigEndian32(bytes, at + 12)};
      if (size->width == 0 || size->height == 0) {
        why = fmt::format("its header gives a size of {} × {}", size->width, size->height);
        return std::nullopt;
      }
    }
    // The header chunk starts at 8 and carries 13 bytes, so the next one starts at 33. The CRC is
    // stepped over, not compared.
    at += 12 + length;
    if (type == "IEND") {
      ended = true;
      break;
    }
  }
  // Also covers a file that ends right after its signature, where the loop never ran. Bytes behind
  // the end chunk are not looked at.
  if (!size || !ended) {
    why = "it is cut off (no end chunk)";
    return std::nullopt;
  }
  return size;
}

} // namespace

void MediaRules::Run() {
  for (const std::filesystem::path& root : mRoots) {
    // The error_code overloads keep the file system calls from throwing. A root that cannot be
    // opened leaves the loop at once, and the next root follows.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file(error)) {
        continue;
      }
      const std::filesystem::path& file = it->path();
      // The generic form uses forward slashes on every platform, which the "Atlas/" prefix tests
      // below rely on.
      const std::string where = std::filesystem::relative(file, root, error).generic_string();
      const std::string extension = file.extension().string();
      if (extension == ".png") {
        CheckPng(file, where);
      } else if (extension == ".wav") {
        CheckWav(file, where);
      } else if (extension == ".json" &&
                 (where.starts_with("Atlas/") || where.starts_with("Package_p/Atlas/"))) {
        CheckAtlas(file, where, root);
      }
    }
  }
}

void MediaRules::CheckPng(const std::filesystem::path& file, const std::string& where) {
  std::string why;
  if (!ReadPng(ReadBytes(file), why)) {
    mReport.Error(where, why);
  }
}

// Walks the RIFF chunks to the end of the file, in whatever order they come, and requires one
// usable format chunk and one data chunk.
void MediaRules::CheckWav(const std::filesystem::path& file, const std::string& where) {
  const std::string bytes = ReadBytes(file);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    mReport.Error(where, "not a WAV sound (its RIFF/WAVE header is missing)");
    return;
  }
  bool format = false;
  bool data = false;
  // The chunks start behind "RIFF", a 4-byte size and "WAVE". That size field is not read; the
  // file's real length sets the bounds.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view type = std::string_view(bytes).substr(at, 4);
    const uint32_t length = LittleEndian32(bytes, at + 4);
    if (length > bytes.size() - at - 8) {
      mReport.Error(where,
                    fmt::format("its chunk \"{}\" at byte {} runs past the end of the file", type, at));
      return;
    }
    format = format || (type == "fmt " && length >= 16);
    data = data || type == "data";
    // A chunk of length 5 moves on by 8 + 5 + 1 = 14 bytes, one of length 6 by 14 as well.
    at += 8 + length + (length & 1U); // chunks are padded to even lengths
  }
  if (!format || !data) {
    mReport.Error(where, !format ? "it has no format chunk" : "it has no sound data");
  }
}

// Finds the atlas's image, reads its real size and tests each frame against it. Without a readable
// image there is no size to test against, so the check stops after one error.
void MediaRules::CheckAtlas(const std::filesystem::path& file, const std::string& where,
                            const std::filesystem::path& root) {
  const nlohmann::json atlas = nlohmann::json::parse(ReadBytes(file), nullptr, false);
  if (!atlas.is_object() || !atlas.contains("frames") || !atlas["frames"].is_array()) {
    mReport.Error(where, "not an atlas: expected {\"image\", \"frames\": [...]}");
    return;
  }
  // An atlas that names no image uses the PNG with its own base name: "Hero.json" falls back to
  // "Hero.png".
  std::string image = file.stem().string() + ".png";
  if (atlas.contains("image") && atlas["image"].is_string()) {
    image = atlas["image"].get<std::string>();
  }
  std::string why;
  // The image is read where the game reads it: an asset path, or a file beside the document.
  const std::string assetPath = std::filesystem::path(where).replace_extension().generic_string();
  const std::optional<PngSize> size =
      ReadPng(ReadBytes(root / (Engine::SpriteAtlas::ImageAssetPath(assetPath, image) + ".png")), why);
  if (!size) {
    mReport.Error(where, fmt::format("its image \"{}\": {}", image, why.empty() ? "missing" : why));
    return;
  }
  const nlohmann::json& frames = atlas["frames"];
  for (size_t i = 0; i < frames.size(); ++i) {
    const nlohmann::json& frame = frames[i];
    // A missing or non-integer field becomes -1, which the range test below rejects, so it needs
    // no error of its own.
    const auto number = [&](const char* key) {
      return frame.is_object() && frame.contains(key) && frame[key].is_number_integer()
                 ? frame[key].get<int64_t>()
                 : int64_t{-1};
    };
    const int64_t x = number("x");
    const int64_t y = number("y");
    const int64_t w = number("w");
    const int64_t h = number("h");
    // The right and bottom edges may touch the image's border. In an image 128 wide, x 96 with w
    // 32 passes, while x 97 with w 32 gives 129 and is reported.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > size->width || y + h > size->height) {
      mReport.Error(where, fmt::format("frame {} ({}, {}, {} × {}) is not inside the {} × {} image \"{}\"", i,
                                       x, y, w, h, size->width, size->height, image));
    }
  }
}

} // namespace ContentCheck
