/*
 * Fills a Model entry by copying its id and asset path cells.
 */
#include "game/Hotfix/GameDocument/Table/ModelTableEntry.h"

void ModelTableEntry::ParseEntry(const DataTableRow& row) {
  using H = ModelTableHeader;
  id = row.ReadInt(size_t(H::Id));
  pathFileName = row.ReadText(size_t(H::PathFileName));
}
