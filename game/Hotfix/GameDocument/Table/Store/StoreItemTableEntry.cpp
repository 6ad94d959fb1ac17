/*
 * Turns one store row into typed fields, reading each cell by its header number, so enum and
 * document columns must agree.
 */
#include "game/Hotfix/GameDocument/Table/Store/StoreItemTableEntry.h"

void StoreItemTableEntry::ParseEntry(const DataTableRow& row) {
  using H = StoreItemTableHeader;
  id = row.ReadInt(size_t(H::Id));
  content = row.ReadStringArray(size_t(H::Content));
  price = row.ReadIntIntPair(size_t(H::Price));
  discount = row.ReadFloat(size_t(H::Discount));
  limitType = row.ReadInt(size_t(H::LimitType));
  limitCount = row.ReadInt(size_t(H::LimitCount));
}
