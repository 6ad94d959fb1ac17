#pragma once

#include "game/Hotfix/GameDocument/Table/SoundTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The sounds and music, by key.
class SoundTable : public DataTable<SoundTable, SoundTableEntry> {};
