#pragma once

#include "game/Hotfix/GameDocument/Table/GuideTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <cstdint>

// The guide steps.
class GuideTable : public DataTable<GuideTable, GuideTableEntry> {
public:
  static constexpr int32_t ID_STEP = 100; // ids per guide
};
