/*
 * Reads a trigger's event and condition types as plain integers and keeps its parameter as text.
 */
#include "game/Hotfix/GameDocument/Table/SkillTriggerTableEntry.h"

void SkillTriggerTableEntry::ParseEntry(const DataTableRow& row) {
  using H = SkillTriggerTableHeader;
  id = row.ReadInt(size_t(H::Id));
  eventType = row.ReadInt(size_t(H::EventType));
  conditionType = row.ReadInt(size_t(H::ConditionType));
  parameter = row.ReadText(size_t(H::Parameter));
}
