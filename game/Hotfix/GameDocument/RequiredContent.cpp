/*
 * Checks the loaded tables for content the game cannot run without and returns one message per
 * gap. Problems() first walks the loader's document list and keeps the required ones whose table
 * has no entries, then looks up single rows of SpecialParameter. It only reads the shared tables,
 * so call it after parsing has ended; an empty result means nothing is missing.
 */
#include "game/Hotfix/GameDocument/RequiredContent.h"

#include "game/Hotfix/GameDocument/GameDocumentLoader.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace {

// Names must equal Document::name exactly, case included; one that matches no listed document is
// silently never checked.
constexpr std::array<std::string_view, 8> RequiredDocuments = {
    "Item", "Localization", "Model", "Monster", "Player", "Scene", "Skill", "SpecialParameter"};

// "NewPlayerItemList" is not among them: without it a new player simply starts with nothing.
constexpr std::array<std::string_view, 6> RequiredParameters = {"PlayerSkillList",      "PlayerMaxLevel",
                                                                "MaxUpgradeLevelCount", "ViewDistance",
                                                                "AttackDistance",       "AttackInterval"};

} // namespace

bool RequiredContent::IsRequired(std::string_view document) {
  for (std::string_view required : RequiredDocuments) {
    if (document == required) {
      return true;
    }
  }
  return false;
}

std::vector<RequiredContent::Problem> RequiredContent::Problems() {
  std::vector<Problem> problems;
  for (const GameDocumentLoader::Document& document : GameDocumentLoader::Documents()) {
    if (IsRequired(document.name) && document.table->GetEntryCount() == 0) {
      problems.push_back({GameDocumentLoader::GetDocumentPathFileName(document.name) + ".txt",
                          "the document is missing or has no rows; the game cannot be played without it"});
    }
  }
  const SpecialParameterTable& parameters = SpecialParameterTable::instance();
  // An empty table was already reported by the loop above, so its rows are not also listed as six
  // separate problems.
  if (parameters.GetEntryCount() > 0) {
    for (std::string_view parameter : RequiredParameters) {
      if (!parameters.GetEntry(std::string(parameter))) {
        problems.push_back(
            {GameDocumentLoader::GetDocumentPathFileName("SpecialParameter") + ".txt",
             fmt::format("the row \"{}\" is missing; the game cannot be played without it", parameter)});
      }
    }
  }
  return problems;
}
