#pragma once

#include "app/tools/contentcheck/core/FolderRules.h"

#include <filesystem>

namespace ContentCheck {

// What the game refuses to start without (RequiredContent), reported with the game's own
// messages: the required documents are read into the game's tables (a document that does not
// parse is DocumentLoadRules' finding), checked, and the tables emptied again.
class RequiredContentRules : public FolderRules {
public:
  using FolderRules::FolderRules;
  void Run();
};

} // namespace ContentCheck
