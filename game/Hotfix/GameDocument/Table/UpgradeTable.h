#pragma once

#include "game/Hotfix/GameDocument/Table/UpgradeTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The attribute upgrade levels.
class UpgradeTable : public DataTable<UpgradeTable, UpgradeTableEntry> {};
