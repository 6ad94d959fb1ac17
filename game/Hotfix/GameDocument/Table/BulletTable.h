#pragma once

#include "game/Hotfix/GameDocument/Table/BulletTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The bullets that plain attacks and skills fire.
class BulletTable : public DataTable<BulletTable, BulletTableEntry> {};
