#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>

namespace ContentCheck {

// What the game refuses to start without (RequiredContent), reported with the game's own
// messages: the required documents are read into the game's tables (a document that does not
// parse is DocumentLoadRules' finding), checked, and the tables emptied again.
class RequiredContentRules {
public:
  RequiredContentRules(std::filesystem::path resourcesRoot, ContentReport& report)
      : mRoot(std::move(resourcesRoot)), mReport(report) {}
  void Run();

private:
  std::filesystem::path mRoot;
  ContentReport& mReport;
};

} // namespace ContentCheck
