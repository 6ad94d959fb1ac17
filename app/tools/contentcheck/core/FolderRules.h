#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>
#include <utility>

namespace ContentCheck {

// The base of the checks that read one folder themselves (the resources or the generated art):
// the folder and the report their findings go to.
class FolderRules {
public:
  FolderRules(std::filesystem::path root, ContentReport& report) : mRoot(std::move(root)), mReport(report) {}

protected:
  std::filesystem::path mRoot;
  ContentReport& mReport;
};

} // namespace ContentCheck
