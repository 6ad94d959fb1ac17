#pragma once

#include "game/Hotfix/GameDocument/Table/PlayerTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The player levels.
class PlayerTable : public DataTable<PlayerTable, PlayerTableEntry> {};
