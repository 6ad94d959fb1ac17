#pragma once
#include <map>
#include <string>

// A Skill table line with test defaults: an active instant skill at the caster's single enemy, no
// cost, no clocks. `cells` overrides columns by name.
std::string SkillRow(int id, const std::map<std::string, std::string>& cells);
// The Skill document's header line followed by the given lines.
std::string SkillDocument(const std::string& rows);
// A Buff table line: a Time property buff of 5 s; `cells` overrides columns by name.
std::string BuffRow(int id, const std::map<std::string, std::string>& cells);
std::string BuffDocument(const std::string& rows);
