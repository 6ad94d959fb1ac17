/*
 * Copies a floating-text template's key and asset path from its row as text.
 */
#include "game/Hotfix/GameDocument/Table/EffectTextTableEntry.h"

void EffectTextTableEntry::ParseEntry(const DataTableRow& row) {
  using H = EffectTextTableHeader;
  id = row.ReadText(size_t(H::Id));
  pathFileName = row.ReadText(size_t(H::PathFileName));
}
