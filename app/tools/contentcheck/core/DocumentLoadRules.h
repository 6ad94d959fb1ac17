#pragma once

#include "app/tools/contentcheck/core/FolderRules.h"

#include <filesystem>

namespace ContentCheck {

// Reads every document with the game's own table classes, exactly as the document loader does at
// start-up, and reports what stops a load (document, line, column and what was expected).
class DocumentLoadRules : public FolderRules {
public:
  using FolderRules::FolderRules;
  void Run();

private:
  template <class Table> void Load(const char* folder, const char* name);
};

} // namespace ContentCheck
