#pragma once

#include "game/Hotfix/GameDocument/Table/SkillTriggerTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The triggers of passive skills.
class SkillTriggerTable : public DataTable<SkillTriggerTable, SkillTriggerTableEntry> {};
