/*
 * Reads the single id column, the smallest form of row parser.
 */
#include "game/Hotfix/GameDocument/Table/TemplateTableEntry.h"

void TemplateTableEntry::ParseEntry(const DataTableRow& row) {
  using H = TemplateTableHeader;
  id = row.ReadInt(size_t(H::Id));
}
