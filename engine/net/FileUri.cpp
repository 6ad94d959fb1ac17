#include "engine/net/FileUri.h"

namespace Engine {

std::string PercentEncode(const std::string& text, const std::string& keep) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // A plain char may be signed; without the cast a UTF-8 byte such as 0xC3 could give a negative
    // index instead of "%C3".
    const auto byte = static_cast<unsigned char>(ch);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    if (unreserved || keep.find(ch) != std::string::npos) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(Hex[byte >> 4]);
      out.push_back(Hex[byte & 15U]);
    }
  }
  return out;
}

std::string FilePathToUri(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // When no absolute path can be formed, the path is encoded as given.
  if (ec) {
    absolute = path;
  }
  return "file://" + PercentEncode(absolute.lexically_normal().generic_string(), "/");
}

} // namespace Engine
