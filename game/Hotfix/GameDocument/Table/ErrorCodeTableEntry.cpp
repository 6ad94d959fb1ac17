/*
 * Copies an error message row; the signed code is kept as text.
 */
#include "game/Hotfix/GameDocument/Table/ErrorCodeTableEntry.h"

void ErrorCodeTableEntry::ParseEntry(const DataTableRow& row) {
  using H = ErrorCodeTableHeader;
  id = row.ReadText(size_t(H::Id));
  chineseText = row.ReadText(size_t(H::ChineseText));
}
