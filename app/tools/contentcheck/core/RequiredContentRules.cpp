/*
 * Loads each required document into the game's live tables, collects RequiredContent's problems
 * and turns them into report errors. The order matters: the problems are judged on the filled
 * tables, so these are emptied only after the report.
 */
#include "app/tools/contentcheck/core/RequiredContentRules.h"

#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameDocument/RequiredContent.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace ContentCheck {

void RequiredContentRules::Run() {
  std::vector<DataTableBase*> filled;
  for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
    if (!RequiredContent::IsRequired(document.name)) {
      continue;
    }
    document.table->Clear();
    // Remembered before loading, so that a table whose Load throws is still emptied at the end.
    filled.push_back(document.table);
    std::ifstream file(mRoot / (GameDocumentLoader::GetDocumentPathFileName(document.name) + ".txt"),
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    try {
      document.table->Load(document.name, text.str());
    } catch (const std::exception&) {
      // Where it stops is DocumentLoadRules' finding; the rows read up to there count.
    }
  }
  for (const RequiredContent::Problem& problem : RequiredContent::Problems()) {
    mReport.Error(problem.document, problem.what);
  }
  for (DataTableBase* table : filled) {
    table->Clear();
  }
}

} // namespace ContentCheck
