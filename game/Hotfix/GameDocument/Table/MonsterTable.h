#pragma once

#include "game/Hotfix/GameDocument/Table/MonsterTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The monsters.
class MonsterTable : public DataTable<MonsterTable, MonsterTableEntry> {};
