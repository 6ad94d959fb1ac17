/*
 * Turns asset paths into bytes, either through one process-wide installed reader or from files
 * below the resources folder. Load picks the route; ReadFile is the file route, which finds the
 * file with Resolve and reads it with ReadWhole under a size limit. An installed reader can call
 * ReadFile itself without coming back to itself, because ReadFile does not consult the reader.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// The whole file, when it holds at most `maxBytes`; `error` tells why not otherwise.
std::optional<Resources::Bytes> ReadWhole(const std::filesystem::path& file, size_t maxBytes,
                                          std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "it cannot be opened";
    return std::nullopt;
  }
  Resources::Bytes content;
  char buffer[16384];
  // The last, short block makes read fail but still leaves a count, hence the second test. A file
  // of 20000 bytes comes as 16384, then 3616, then nothing.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    // Counted while reading: the size on disk may change in between.
    if (content.size() + static_cast<size_t>(in.gcount()) > maxBytes) {
      error = fmt::format("it holds more than the {} bytes allowed", maxBytes);
      return std::nullopt;
    }
    content.insert(content.end(), buffer, buffer + in.gcount());
  }
  // Reaching the end also stops the loop; bad() is set only for a real read error.
  if (in.bad()) {
    error = "reading it failed";
    return std::nullopt;
  }
  return content;
}

// For the log line only: images give ".png, no extension".
std::string TriedExtensions(ResourceKind kind) {
  std::string tried;
  for (const std::string& extension : Resources::Extensions(kind)) {
    if (!extension.empty()) {
      tried += extension + ", ";
    }
  }
  return tried + "no extension";
}

// A function-local static, so it exists whenever the first caller asks for it. Empty means that
// files are read.
Resources::Reader& InstalledReader() {
  static Resources::Reader reader;
  return reader;
}

} // namespace

void Resources::SetReader(Reader reader) {
  InstalledReader() = std::move(reader);
}

bool Resources::HasReader() {
  return static_cast<bool>(InstalledReader());
}

// The order decides between files of the same base name: "Item.txt" is taken before "Item.json".
const std::vector<std::string>& Resources::Extensions(ResourceKind kind) {
  static const std::vector<std::string> documents{".txt", ".json", ".bytes", ""};
  static const std::vector<std::string> images{".png", ""};
  static const std::vector<std::string> sounds{".wav", ""};
  switch (kind) {
  case ResourceKind::Image: return images;
  case ResourceKind::Sound: return sounds;
  case ResourceKind::Document: break;
  }
  return documents;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view assetPath, ResourceKind kind) {
  if (assetPath.empty()) {
    return std::nullopt;
  }
  // An asset path names a file below the resources folder, never one beside or above it.
  if (!AssetPath::StaysInside(assetPath)) {
    return std::nullopt;
  }
  const std::filesystem::path base = Application::ResourcesPath() / std::filesystem::path(assetPath);
  for (const std::string& extension : Extensions(kind)) {
    std::filesystem::path candidate = base;
    // Appends the text and replaces nothing: "Item.v2" is tried as "Item.v2.txt".
    candidate += extension;
    std::error_code ec;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    // Folders do not match either.
    if (std::filesystem::is_regular_file(candidate, ec)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::optional<Resources::Bytes> Resources::ReadFile(std::string_view assetPath, ResourceKind kind,
                                                    size_t maxBytes) {
  const auto file = Resolve(assetPath, kind);
  if (!file) {
    // Resolve gives no reason for an empty result, so the path is tested again to choose the right
    // message.
    if (!assetPath.empty() && !AssetPath::StaysInside(assetPath)) {
      Log::ErrorF("Resource \"{}\" refused: an asset path must stay inside {}", assetPath,
                  Application::ResourcesPath().string());
    } else {
      Log::ErrorF("Resource \"{}\" not found under {} (tried {})", assetPath,
                  Application::ResourcesPath().string(), TriedExtensions(kind));
    }
    return std::nullopt;
  }
  std::error_code sizeError;
  const uintmax_t size = std::filesystem::file_size(*file, sizeError);
  // Refuses a large file before any of it is read. If the size cannot be found out, the count in
  // ReadWhole still enforces the limit.
  if (!sizeError && size > maxBytes) {
    Log::ErrorF("Resource \"{}\" could not be read from {}: {} bytes, more than the {} allowed", assetPath,
                file->string(), size, maxBytes);
    return std::nullopt;
  }
  std::string error;
  auto content = ReadWhole(*file, maxBytes, error);
  if (!content) {
    Log::ErrorF("Resource \"{}\" could not be read from {}: {}", assetPath, file->string(), error);
  }
  return content;
}

std::optional<Resources::Bytes> Resources::Load(std::string_view assetPath, ResourceKind kind,
                                                size_t maxBytes) {
  const Reader& reader = InstalledReader();
  if (!reader) {
    return ReadFile(assetPath, kind, maxBytes);
  }
  auto bytes = reader(assetPath, kind);
  // The reader is not told the limit, so it is applied to the result. An empty result is passed on
  // without a log line here.
  if (bytes && bytes->size() > maxBytes) {
    Log::ErrorF("Resource \"{}\" is refused: {} bytes, more than the {} allowed", assetPath, bytes->size(),
                maxBytes);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view assetPath, size_t maxBytes) {
  auto bytes = Load(assetPath, ResourceKind::Document, maxBytes);
  if (!bytes) {
    return std::nullopt;
  }
  // The bytes are taken over unchanged, with no conversion of encoding or line ends.
  return std::string(bytes->begin(), bytes->end());
}

} // namespace Engine
