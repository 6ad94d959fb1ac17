/*
 * Turns the tab-separated message document into a map from id to text, parsed once for the
 * built-in document and then only looked up.
 */
#include "app/savehost/lib/Messages.h"

namespace SaveHost {

const Messages& Messages::BuiltIn() {
  // Parsed on the first call; C++ makes other threads wait until it is done.
  static const Messages messages = Parse(MessagesDocument);
  return messages;
}

Messages Messages::Parse(std::string_view document) {
  Messages messages;
  size_t start = 0;
  while (start < document.size()) {
    size_t end = document.find('\n', start);
    if (end == std::string_view::npos) {
      end = document.size();
    }
    std::string_view line = document.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    const size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) {
      continue;
    }
    // Only the first tab splits, so a text may contain tabs, and emplace keeps the first row of a
    // repeated id.
    messages.mTexts.emplace(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
  }
  return messages;
}

std::string Messages::Get(const std::string& id) const {
  const auto it = mTexts.find(id);
  return it != mTexts.end() ? it->second : id;
}

} // namespace SaveHost
