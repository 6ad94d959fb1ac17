#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>

namespace ContentCheck {

// The readable map sources (assets/MapSources) convert without errors, and each converted map equals
// the scene map document that ships, so that an edited source is not forgotten unconverted.
class MapSourceRules {
public:
  MapSourceRules(std::filesystem::path sourcesRoot, std::filesystem::path resourcesRoot,
                 ContentReport& report)
      : mSources(std::move(sourcesRoot)), mResources(std::move(resourcesRoot)), mReport(report) {}
  void Run();

private:
  std::filesystem::path mSources;
  std::filesystem::path mResources;
  ContentReport& mReport;
};

} // namespace ContentCheck
