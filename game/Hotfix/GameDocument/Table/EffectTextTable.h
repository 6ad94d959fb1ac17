#pragma once

#include "game/Hotfix/GameDocument/Table/EffectTextTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The floating-text templates, by key.
class EffectTextTable : public DataTable<EffectTextTable, EffectTextTableEntry> {};
