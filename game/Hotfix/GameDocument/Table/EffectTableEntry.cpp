/*
 * Fills an effect entry from its row; the id is a text key, the type a single byte.
 */
#include "game/Hotfix/GameDocument/Table/EffectTableEntry.h"

void EffectTableEntry::ParseEntry(const DataTableRow& row) {
  using H = EffectTableHeader;
  id = row.ReadText(size_t(H::Id));
  type = row.ReadByte(size_t(H::Type));
  pathFileName = row.ReadText(size_t(H::PathFileName));
  soundId = row.ReadText(size_t(H::SoundId));
}
