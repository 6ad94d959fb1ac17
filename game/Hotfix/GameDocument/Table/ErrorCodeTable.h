#pragma once

#include "game/Hotfix/GameDocument/Table/ErrorCodeTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>

// The error messages, keyed by a signed number.
class ErrorCodeTable : public DataTable<ErrorCodeTable, ErrorCodeTableEntry> {
public:
  // The error code that tells the player they lack the item: −1000000 − itemId.
  static int32_t GetItemErrorCodeId(int32_t itemId) { return -1000000 - itemId; }
};
