/*
 * Reads one journey row, whose price cell becomes a typed item cost or null.
 */
#include "game/Hotfix/GameDocument/Table/TransferTableEntry.h"

void TransferTableEntry::ParseEntry(const DataTableRow& row) {
  using H = TransferTableHeader;
  id = row.ReadInt(size_t(H::Id));
  price = row.ReadTypeItemData(size_t(H::Price));
  doorId = row.ReadInt(size_t(H::DoorId));
}
