#pragma once

#include "app/tools/contentcheck/core/FolderRules.h"

#include <filesystem>

namespace ContentCheck {

// StreamingAssets/GameConfig.txt beside the resources folder, read by the game's own reader: it
// must be there (the game goes no further than its first screen without it), parse, and give
// every member the kind the game reads.
class ConfigRules : public FolderRules {
public:
  using FolderRules::FolderRules;
  void Run();
};

} // namespace ContentCheck
