#pragma once

#include "game/Hotfix/GameDocument/Table/SceneTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The scenes.
class SceneTable : public DataTable<SceneTable, SceneTableEntry> {};
