/*
 * Fills an atlas record from two text cells, addressed by header number.
 */
#include "game/Hotfix/GameDocument/Table/SpriteSheetTableEntry.h"

void SpriteSheetTableEntry::ParseEntry(const DataTableRow& row) {
  using H = SpriteSheetTableHeader;
  id = row.ReadText(size_t(H::Id));
  pathFileName = row.ReadText(size_t(H::PathFileName));
}
