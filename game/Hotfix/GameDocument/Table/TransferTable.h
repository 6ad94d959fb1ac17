#pragma once

#include "game/Hotfix/GameDocument/Table/TransferTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

// The journeys of the transfer screen, keyed by destination scene.
class TransferTable : public DataTable<TransferTable, TransferTableEntry> {};
