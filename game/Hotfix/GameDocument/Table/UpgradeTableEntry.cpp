/*
 * Reads one upgrade level, turning its two list cells into property pairs and item costs.
 */
#include "game/Hotfix/GameDocument/Table/UpgradeTableEntry.h"

void UpgradeTableEntry::ParseEntry(const DataTableRow& row) {
  using H = UpgradeTableHeader;
  id = row.ReadInt(size_t(H::Id));
  property = row.ReadIntFloatPairList(size_t(H::Property));
  nextLevelCost = row.ReadTypeItemDataList(size_t(H::NextLevelCost));
}
