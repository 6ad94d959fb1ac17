#pragma once

#include "game/Hotfix/GameDocument/Table/TemplateTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <string>

// A pattern for new tables; no document is loaded into it.
class TemplateTable : public DataTable<TemplateTable, TemplateTableEntry> {
public:
  static inline const std::string FileName = "Template"; // never loaded
};
