#pragma once

#include "app/tools/contentcheck/core/CellReader.h"
#include "app/tools/contentcheck/core/ContentReport.h"
#include "app/tools/contentcheck/core/ContentSet.h"

#include <string>
#include <vector>

namespace ContentCheck {

// The references between tables and the game's fixed ids and rules that the numbers must keep:
// every id a column names has its row, levelled rows are complete, contents parse as their kind.
class TableRules {
public:
  TableRules(const ContentSet& set, ContentReport& report) : mSet(set), mReport(report) {}
  void Run();

private:
  // Reference helpers: an error at the row's column when the named row is missing.
  bool Require(const std::string& document, const std::string& key, const ContentDocument& from,
               const ContentRow& row, int column, const char* what);
  void RequireOptional(const std::string& document, const ContentDocument& from, const ContentRow& row,
                       int column, const char* what);
  void RequireItems(const ContentDocument& from, const ContentRow& row, int column, bool allowEmpty);
  void RequireItemList(const std::vector<TypeItem>& list, const std::string& where);
  void RequireRandomItems(const ContentDocument& from, const ContentRow& row, int column);
  void RequireProperties(const ContentDocument& from, const ContentRow& row, int column, bool fighter);
  void RequirePath(const ContentDocument& from, const ContentRow& row, int column,
                   const std::string& expected);

  void CheckModels();
  void CheckFighters();
  void CheckBullets();
  void CheckEffects();
  void CheckSounds();
  void CheckItems();
  void CheckPotions();
  void CheckProperties();
  void CheckSkills();
  void CheckSkillRow(const ContentRow& row, int64_t baseId, bool last);
  void CheckSkillContent(const ContentRow& row, int64_t classType);
  void CheckBuffs();
  void CheckSkillTriggers();
  void CheckPlayerLevels();
  void CheckUpgrades();
  void CheckStore();
  void CheckScenesAndTravel();
  void CheckDialoguesAndGuides();
  void CheckSpecialParameters();

  const ContentSet& mSet;
  ContentReport& mReport;
};

} // namespace ContentCheck
