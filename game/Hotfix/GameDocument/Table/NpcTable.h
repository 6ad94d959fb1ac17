#pragma once

#include "game/Hotfix/GameDocument/Table/NpcTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The non-player characters.
class NpcTable : public DataTable<NpcTable, NpcTableEntry> {};
