#pragma once

#include "game/Hotfix/GameDocument/Table/GuardTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The guards that scene maps place.
class GuardTable : public DataTable<GuardTable, GuardTableEntry> {};
