/*
 * Fills a package text entry, whose id is text rather than a number.
 */
#include "game/Hotfix/GameDocument/Table/PackageLocalizationTableEntry.h"

void PackageLocalizationTableEntry::ParseEntry(const DataTableRow& row) {
  using H = PackageLocalizationTableHeader;
  id = row.ReadText(size_t(H::Id));
  chineseText = row.ReadText(size_t(H::ChineseText));
}
