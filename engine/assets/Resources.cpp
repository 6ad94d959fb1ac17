#include "engine/assets/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// The whole file, when it holds at most `maxBytes`; `error` tells why not otherwise.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, size_t maxBytes, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "it cannot be opened";
    return std::nullopt;
  }
  std::string content;
  char buffer[16384];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    // Counted while reading: the size on disk may change in between.
    if (content.size() + static_cast<size_t>(in.gcount()) > maxBytes) {
      error = fmt::format("it holds more than the {} bytes allowed", maxBytes);
      return std::nullopt;
    }
    content.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) {
    error = "reading it failed";
    return std::nullopt;
  }
  return content;
}

void LogMissing(std::string_view assetPath) {
  if (!assetPath.empty() && !AssetPath::StaysInside(assetPath)) {
    Log::ErrorF("Resource \"{}\" refused: an asset path must stay inside {}", assetPath,
                Application::ResourcesPath().string());
    return;
  }
  Log::ErrorF("Resource \"{}\" not found under {} (tried .txt, .json, .bytes and no extension)", assetPath,
              Application::ResourcesPath().string());
}

} // namespace

const std::vector<std::string>& Resources::Extensions() {
  static const std::vector<std::string> extensions{".txt", ".json", ".bytes", ""};
  return extensions;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view assetPath) {
  if (assetPath.empty()) {
    return std::nullopt;
  }
  // An asset path names a file below the resources folder, never one beside or above it.
  if (!AssetPath::StaysInside(assetPath)) {
    return std::nullopt;
  }
  const std::filesystem::path base = Application::ResourcesPath() / std::filesystem::path(assetPath);
  for (const std::string& extension : Extensions()) {
    std::filesystem::path candidate = base;
    candidate += extension;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view assetPath, size_t maxBytes) {
  const auto file = Resolve(assetPath);
  if (!file) {
    LogMissing(assetPath);
    return std::nullopt;
  }
  std::error_code sizeError;
  const uintmax_t size = std::filesystem::file_size(*file, sizeError);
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

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view assetPath) {
  auto text = LoadText(assetPath);
  if (!text) {
    return std::nullopt;
  }
  return std::vector<unsigned char>(text->begin(), text->end());
}

} // namespace Engine
