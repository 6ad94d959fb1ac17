/*
 * Fills an item entry from its row; price and content are stored unparsed, since the meaning of
 * content depends on the type.
 */
#include "game/Hotfix/GameDocument/Table/ItemTableEntry.h"

void ItemTableEntry::ParseEntry(const DataTableRow& row) {
  using H = ItemTableHeader;
  id = row.ReadText(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  type = row.ReadInt(size_t(H::Type));
  visibility = row.ReadBool(size_t(H::Visibility));
  quality = row.ReadByte(size_t(H::Quality));
  // Signed 64-bit, because the sign matters: -1 means stackable, 0 means one record per item.
  maxCountLimit = row.ReadLong(size_t(H::MaxCountLimit));
  sellPrice = row.ReadText(size_t(H::SellPrice));
  content = row.ReadText(size_t(H::Content));
  description = row.ReadText(size_t(H::Description));
  iconPathFileName = row.ReadText(size_t(H::IconPathFileName));
}
