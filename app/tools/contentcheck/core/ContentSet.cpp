/*
 * Reads every document that has a schema and hands them out by name.
 */
#include "app/tools/contentcheck/core/ContentSet.h"

namespace ContentCheck {

ContentSet ContentSet::Read(const std::filesystem::path& resourcesRoot, ContentReport& report) {
  ContentSet set;
  set.mRoot = resourcesRoot;
  for (const DocumentSchema& schema : AllDocumentSchemas()) {
    set.mDocuments.emplace(schema.name, ContentDocument::Read(resourcesRoot, schema, report));
  }
  return set;
}

const ContentDocument& ContentSet::Get(const std::string& name) const {
  // Static, so the reference returned for an unknown name stays valid.
  static const ContentDocument empty;
  auto found = mDocuments.find(name);
  return found == mDocuments.end() ? empty : found->second;
}

std::string ContentSet::Parameter(const std::string& name) const {
  // An absent document needs no test of its own: the empty one has no keys, so Find returns null.
  const ContentRow* row = Get("SpecialParameter").Find(name);
  return row == nullptr ? std::string() : row->Cell(1);
}

} // namespace ContentCheck
