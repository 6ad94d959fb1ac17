#pragma once

#include "game/Hotfix/GameDocument/Table/SpriteSheetTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The sprite atlases, by name.
class SpriteSheetTable : public DataTable<SpriteSheetTable, SpriteSheetTableEntry> {};
