/*
 * Builds the text of small Skill and Buff tables, so a test can state just the cells it cares
 * about. A row function lays its defaults under the caller's overrides and hands both to Line,
 * which writes one cell for each name in the column list. The document functions put a header made
 * from the same list in front of the finished rows, which keeps header and cells in the same
 * order. The result is plain text with one JSON array per line, and nothing here loads it into a
 * table.
 */
#include "tests/game/Hotfix/GamePlay/Skill/SkillRows.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace {
// Walks the column list, not the maps, so a row has exactly one cell per column in list order. A
// key in `cells` or `defaults` that matches no column is dropped silently, so a misspelt override
// leaves the default in place.
std::string Line(const std::vector<std::string>& columns, const std::map<std::string, std::string>& defaults,
                 const std::map<std::string, std::string>& cells) {
  std::vector<std::string> values;
  for (const std::string& column : columns) {
    const auto set = cells.find(column);
    const auto fallback = defaults.find(column);
    // An override wins even when it is empty, then the default, then an empty cell. With
    // BuffRow(3, {{"LifeTime", "8"}}), LifeTime becomes "8" from the override, Id "3" from the
    // defaults, and AttachEffectId, found in neither, becomes "".
    values.push_back(set != cells.end() ? set->second : fallback != defaults.end() ? fallback->second : "");
  }
  // dump escapes the quotes inside a cell, so a value that is itself JSON, such as TargetInfo,
  // stays one string. The newline ends the row and lets callers join rows by plain concatenation.
  return nlohmann::json(values).dump() + "\n";
}

// The order here fixes the position of each cell in both header and rows, so a column is added or
// moved in this one list.
const std::vector<std::string> SkillColumns = {"Id",
                                               "Name",
                                               "Type",
                                               "UseType",
                                               "ElementType",
                                               "MagicCost",
                                               "LifeTime",
                                               "CooldownTime",
                                               "Avoidable",
                                               "CritMode",
                                               "Directivity",
                                               "BulletId",
                                               "Property",
                                               "ClassType",
                                               "TargetInfoType",
                                               "TargetInfo",
                                               "Content",
                                               "Trigger",
                                               "CastEffectId",
                                               "CastSoundId",
                                               "BurstEffectId",
                                               "BurstEffectStyle",
                                               "OpenLevel",
                                               "BaseSkill",
                                               "NextLevelCost",
                                               "Description",
                                               "IconPathFileName"};

const std::vector<std::string> BuffColumns = {"Id",
                                              "Name",
                                              "EffectType",
                                              "ClassType",
                                              "TypePileCount",
                                              "IdPileCount",
                                              "Priority",
                                              "LastType",
                                              "Content",
                                              "LifeTime",
                                              "TriggerInterval",
                                              "AttachEffectId",
                                              "TriggerEffectId",
                                              "TriggerSoundId",
                                              "SpriteName",
                                              "Description"};

// Works on a copy, because the column list is shared with the rows. The list must not be empty,
// since the first cell is written without a check.
std::string Header(const std::vector<std::string>& columns) {
  std::vector<std::string> header = columns;
  header[0] = "";
  return nlohmann::json(header).dump() + "\n";
}
} // namespace

// Columns without a default, such as Property, Content and Trigger, come out empty unless `cells`
// sets them.
std::string SkillRow(int id, const std::map<std::string, std::string>& cells) {
  // Id and BaseSkill are both taken from the `id` argument. Overriding only the Id cell therefore
  // leaves BaseSkill at the argument's value.
  const std::map<std::string, std::string> defaults = {{"Id", std::to_string(id)},
                                                       {"Name", "test"},
                                                       {"Type", "0"},
                                                       {"UseType", "110"},
                                                       {"ElementType", "0"},
                                                       {"MagicCost", "0"},
                                                       {"LifeTime", "0"},
                                                       {"CooldownTime", "0"},
                                                       {"Avoidable", "False"},
                                                       {"CritMode", "0"},
                                                       {"Directivity", "0"},
                                                       {"BulletId", "-1"},
                                                       {"ClassType", "0"},
                                                       {"TargetInfoType", "0"},
                                                       {"TargetInfo", "{\"targetCamp\":1}"},
                                                       {"CastSoundId", "TestCast"},
                                                       {"BurstEffectStyle", "0"},
                                                       {"OpenLevel", "1"},
                                                       {"BaseSkill", std::to_string(id)}};
  return Line(SkillColumns, defaults, cells);
}

// Each row must already end with its newline, as SkillRow's do. Empty `rows` gives a document with
// just the header.
std::string SkillDocument(const std::string& rows) {
  return Header(SkillColumns) + rows;
}

std::string BuffRow(int id, const std::map<std::string, std::string>& cells) {
  const std::map<std::string, std::string> defaults = {
      {"Id", std::to_string(id)}, {"Name", "test"},         {"EffectType", "0"},
      {"ClassType", "0"},         {"TypePileCount", "0"},   {"IdPileCount", "0"},
      {"Priority", "0"},          {"LastType", "2"},        {"Content", ""},
      {"LifeTime", "5"},          {"TriggerInterval", "-1"}};
  return Line(BuffColumns, defaults, cells);
}

std::string BuffDocument(const std::string& rows) {
  return Header(BuffColumns) + rows;
}
