/*
 * Looks up package texts by id, giving empty text for missing rows.
 */
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTable.h"

std::string PackageLocalizationTable::GetText(std::string_view id) {
  auto entry = instance().GetEntry(id);
  return entry ? entry->chineseText : std::string();
}
