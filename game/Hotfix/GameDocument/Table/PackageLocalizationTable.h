#pragma once

#include "game/Hotfix/GameDocument/Table/PackageLocalizationTableEntry.h"
#include "game/Package/DataTable/DataTable.h"

#include <string>
#include <string_view>

// The texts shipped with the application package, loaded before anything else.
class PackageLocalizationTable : public DataTable<PackageLocalizationTable, PackageLocalizationTableEntry> {
public:
  // The package text of the id, or empty text.
  static std::string GetText(std::string_view id);
};
