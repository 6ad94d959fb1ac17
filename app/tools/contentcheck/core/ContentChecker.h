#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>

namespace ContentCheck {

// Checks a content folder: the table documents' format, the references between tables, the texts
// the code asks for, the scene maps and, when a generated folder is given, the generated assets.
class ContentChecker {
public:
  struct Options {
    std::filesystem::path resourcesRoot;  // the authored Resources folder (assets/Resources)
    std::filesystem::path generatedRoot;  // <build>/generated/Resources; empty: skip the art checks
    std::filesystem::path mapSourcesRoot; // assets/MapSources; empty: skip comparing maps with sources
  };

  static ContentReport Run(const Options& options);
};

} // namespace ContentCheck
