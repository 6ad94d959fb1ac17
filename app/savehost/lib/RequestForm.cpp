/*
 * Reads URL-encoded form bodies and checks the shape of user ids. ParseRequestForm splits the body
 * at '&' and at the first '=' before it decodes the parts, so an escaped %26 or %3D stays inside
 * its value. Any fault ends the parse with nullopt, so a caller never sees half a form.
 */
#include "app/savehost/lib/RequestForm.h"

namespace SaveHost {

namespace {

constexpr size_t MaxUserIdLength = 128;

// Gives -1 for anything but a hex digit, which the caller takes as a broken escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

std::optional<std::string> DecodeFormPart(std::string_view part) {
  std::string decoded;
  decoded.reserve(part.size());
  for (size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '+') {
      decoded.push_back(' ');
    } else if (c == '%') {
      // Both digits must lie inside the part: "%41" has size 3 and decodes to 'A', while "%4" has
      // size 2 and is refused.
      if (i + 2 >= part.size()) {
        return std::nullopt;
      }
      const int high = HexValue(part[i + 1]);
      const int low = HexValue(part[i + 2]);
      if (high < 0 || low < 0) {
        return std::nullopt;
      }
      decoded.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      decoded.push_back(c);
    }
  }
  return decoded;
}

} // namespace

std::optional<std::map<std::string, std::string>> ParseRequestForm(std::string_view body,
                                                                   const std::set<std::string>& allowed) {
  std::map<std::string, std::string> fields;
  if (body.empty()) {
    return fields;
  }
  size_t start = 0;
  // The <= matters for a trailing '&': "a=1&" leaves an empty last pair, which has no '=' and is
  // refused. For "a=1" start becomes 4, past the size of 3, and the loop ends.
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) {
      end = body.size();
    }
    const std::string_view pair = body.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
      return std::nullopt;
    }
    std::optional<std::string> name = DecodeFormPart(pair.substr(0, equals));
    std::optional<std::string> value = DecodeFormPart(pair.substr(equals + 1));
    // The allowed check sees the decoded name, and emplace reports false for a repeated one.
    if (!name || !value || !allowed.contains(*name) ||
        !fields.emplace(std::move(*name), std::move(*value)).second) {
      return std::nullopt;
    }
    start = end + 1;
  }
  return fields;
}

bool IsUserIdForm(std::string_view userId) {
  if (userId.empty() || userId.size() > MaxUserIdLength ||
      userId.find_first_not_of('.') == std::string_view::npos) {
    return false;
  }
  for (const char c : userId) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         c == '_' || c == '-' || c == '.';
    if (!allowed) {
      return false;
    }
  }
  return true;
}

} // namespace SaveHost
