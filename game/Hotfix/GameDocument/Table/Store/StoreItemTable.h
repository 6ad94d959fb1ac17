#pragma once

#include "game/Hotfix/GameDocument/Table/Store/StoreItemTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The goods of the store.
class StoreItemTable : public DataTable<StoreItemTable, StoreItemTableEntry> {};
