#pragma once

#include "game/Package/DataTable/DataTableEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The columns of the SkillTrigger document, by number.
enum class SkillTriggerTableHeader : size_t {
  Id = 0,
  EventType = 1,
  ConditionType = 2,
  Parameter = 3,
};

// One row of the SkillTrigger document.
class SkillTriggerTableEntry : public DataTableEntry {
public:
  int32_t id = 0;            // trigger id
  int32_t eventType = 0;     // SkillTriggerEventType
  int32_t conditionType = 0; // SkillTriggerConditionType
  std::string parameter;     // condition parameter

  void ParseEntry(const DataTableRow& row) override;
  bool operator==(const SkillTriggerTableEntry&) const = default;
};
