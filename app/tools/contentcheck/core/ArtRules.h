#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"
#include "app/tools/contentcheck/core/ContentSet.h"

#include <filesystem>
#include <set>
#include <string>

namespace ContentCheck {

// The generated art and sound (<build>/generated/Resources): every asset a table names exists, and
// every model has each animation state its actor plays, with the events the actor waits for.
class ArtRules {
public:
  ArtRules(const ContentSet& set, std::filesystem::path generatedRoot, ContentReport& report)
      : mSet(set), mRoot(std::move(generatedRoot)), mReport(report) {}
  void Run();

  // The state names ("Idle0" … "Move7") that the actor owning a model of this id plays.
  static std::set<std::string> StatesFor(int64_t modelId);

private:
  void CheckModel(const ContentDocument& models, const ContentRow& row);
  void CheckPrefabContents();
  void CheckFiles(const char* document, int column, const char* extension, bool required);
  bool Exists(const std::string& path) const;
  bool LooksLike(const std::string& path, const std::string& extension) const;

  const ContentSet& mSet;
  std::filesystem::path mRoot;
  ContentReport& mReport;
  std::set<std::string> mMissingFolders; // generated top folders found missing, reported once
};

} // namespace ContentCheck
