#pragma once

#include "game/Hotfix/GameDocument/Table/EffectTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The visual effects, by key.
class EffectTable : public DataTable<EffectTable, EffectTableEntry> {};
