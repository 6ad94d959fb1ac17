#pragma once

#include "game/Hotfix/GameDocument/Table/Store/StorePageTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The store pages.
class StorePageTable : public DataTable<StorePageTable, StorePageTableEntry> {};
