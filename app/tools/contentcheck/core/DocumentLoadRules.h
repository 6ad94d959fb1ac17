#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>

namespace ContentCheck {

// Reads every document with the game's own table classes, exactly as the document loader does at
// start-up, and reports what stops a load (document, line, column and what was expected).
class DocumentLoadRules {
public:
  DocumentLoadRules(std::filesystem::path resourcesRoot, ContentReport& report)
      : mRoot(std::move(resourcesRoot)), mReport(report) {}
  void Run();

private:
  template <class Table> void Load(const char* folder, const char* name);

  std::filesystem::path mRoot;
  ContentReport& mReport;
};

} // namespace ContentCheck
