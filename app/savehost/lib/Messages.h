#pragma once

#include <map>
#include <string>
#include <string_view>

namespace SaveHost {

// Messages.tsv, as the build put it into the library.
extern const char* const MessagesDocument;

// The player-facing texts of the service's answers, by id, read from a document of
// "Id<TAB>text" rows.
class Messages {
public:
  // The built-in document.
  static const Messages& BuiltIn();
  static Messages Parse(std::string_view document);

  // The text of the id; the id itself when the document has no such row (a build fault
  // that the tests catch, never an empty message).
  std::string Get(const std::string& id) const;
  bool Has(const std::string& id) const { return mTexts.contains(id); }

private:
  std::map<std::string, std::string> mTexts;
};

} // namespace SaveHost
