#pragma once

#include "app/tools/contentcheck/core/ContentDocument.h"

#include <filesystem>
#include <map>
#include <string>

namespace ContentCheck {

// Every table document of one resources folder, read and format-checked.
class ContentSet {
public:
  static ContentSet Read(const std::filesystem::path& resourcesRoot, ContentReport& report);

  // The document by name ("Monster", "PackageLocalization"); an empty document when it is missing.
  const ContentDocument& Get(const std::string& name) const;
  const std::filesystem::path& Root() const { return mRoot; }

  // The SpecialParameter content, or empty text.
  std::string Parameter(const std::string& name) const;

private:
  std::filesystem::path mRoot;
  std::map<std::string, ContentDocument> mDocuments;
};

} // namespace ContentCheck
