#include "app/tools/contentcheck/core/RequiredContentRules.h"

#include "game/Hotfix/GameDocument/RequiredContent.h"

namespace ContentCheck {

void RequiredContentRules::Run() {
  for (const RequiredContent::Problem& problem : RequiredContent::Problems()) {
    mReport.Error(problem.document, problem.what);
  }
}

} // namespace ContentCheck
