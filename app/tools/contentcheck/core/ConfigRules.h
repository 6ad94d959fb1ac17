#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>

namespace ContentCheck {

// StreamingAssets/GameConfig.txt beside the resources folder, read by the game's own reader: it
// must be there (the game goes no further than its first screen without it), parse, and give
// every member the kind the game reads.
class ConfigRules {
public:
  ConfigRules(std::filesystem::path resourcesRoot, ContentReport& report)
      : mRoot(std::move(resourcesRoot)), mReport(report) {}
  void Run();

private:
  std::filesystem::path mRoot;
  ContentReport& mReport;
};

} // namespace ContentCheck
