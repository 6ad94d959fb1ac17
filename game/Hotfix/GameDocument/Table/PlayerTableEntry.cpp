/*
 * Reads one player level's row: experience, base properties and awards.
 */
#include "game/Hotfix/GameDocument/Table/PlayerTableEntry.h"

void PlayerTableEntry::ParseEntry(const DataTableRow& row) {
  using H = PlayerTableHeader;
  id = row.ReadInt(size_t(H::Id));
  nextLevelExp = row.ReadInt(size_t(H::NextLevelExp));
  property = row.ReadText(size_t(H::Property));
  // An empty award cell leaves its list null, so callers must check before reading the items.
  tiLiAwardList = row.ReadTypeItemDataList(size_t(H::TiLiAward));
  diamondAwardList = row.ReadTypeItemDataList(size_t(H::DiamondAward));
  dailyAwardList = row.ReadTypeItemDataList(size_t(H::DailyAward));
}
