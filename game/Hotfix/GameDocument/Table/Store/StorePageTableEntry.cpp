/*
 * Reads a page's id and its list of goods from one row.
 */
#include "game/Hotfix/GameDocument/Table/Store/StorePageTableEntry.h"

void StorePageTableEntry::ParseEntry(const DataTableRow& row) {
  using H = StorePageTableHeader;
  id = row.ReadInt(size_t(H::Id));
  content = row.ReadIntArray(size_t(H::Content));
}
