#pragma once

#include "game/Hotfix/GameDocument/Table/ModelTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The model assets of actors.
class ModelTable : public DataTable<ModelTable, ModelTableEntry> {};
