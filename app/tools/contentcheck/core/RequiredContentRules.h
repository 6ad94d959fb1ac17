#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

namespace ContentCheck {

// What the game refuses to start without (RequiredContent), reported with the game's own
// messages. Runs after DocumentLoadRules, over the tables it filled.
class RequiredContentRules {
public:
  explicit RequiredContentRules(ContentReport& report) : mReport(report) {}
  void Run();

private:
  ContentReport& mReport;
};

} // namespace ContentCheck
