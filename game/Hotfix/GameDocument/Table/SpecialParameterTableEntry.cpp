/*
 * Copies the name and value cells of one row as unconverted text.
 */
#include "game/Hotfix/GameDocument/Table/SpecialParameterTableEntry.h"

void SpecialParameterTableEntry::ParseEntry(const DataTableRow& row) {
  using H = SpecialParameterTableHeader;
  id = row.ReadText(size_t(H::Id));
  content = row.ReadText(size_t(H::Content));
}
