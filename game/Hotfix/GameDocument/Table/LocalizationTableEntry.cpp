/*
 * Copies a text id and its shown text from one row, both as text.
 */
#include "game/Hotfix/GameDocument/Table/LocalizationTableEntry.h"

void LocalizationTableEntry::ParseEntry(const DataTableRow& row) {
  using H = LocalizationTableHeader;
  id = row.ReadText(size_t(H::Id));
  chineseText = row.ReadText(size_t(H::ChineseText));
}
