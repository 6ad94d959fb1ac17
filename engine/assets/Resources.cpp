#include "engine/assets/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Engine {

namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return content;
}

void LogMissing(std::string_view assetPath) {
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

std::optional<std::string> Resources::LoadText(std::string_view assetPath) {
  const auto file = Resolve(assetPath);
  if (!file) {
    LogMissing(assetPath);
    return std::nullopt;
  }
  auto content = ReadWhole(*file);
  if (!content) {
    Log::ErrorF("Resource \"{}\" could not be read from {}", assetPath, file->string());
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
