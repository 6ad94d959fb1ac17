#pragma once

#include "game/Hotfix/GameDocument/Table/LocalizationTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The game texts, by text id.
class LocalizationTable : public DataTable<LocalizationTable, LocalizationTableEntry> {};
