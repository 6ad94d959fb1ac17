/*
 * Reads a sound's text key, clip path, type and limit on simultaneous plays.
 */
#include "game/Hotfix/GameDocument/Table/SoundTableEntry.h"

void SoundTableEntry::ParseEntry(const DataTableRow& row) {
  using H = SoundTableHeader;
  id = row.ReadText(size_t(H::Id));
  pathFileName = row.ReadText(size_t(H::PathFileName));
  soundType = row.ReadInt(size_t(H::SoundType));
  playCount = row.ReadInt(size_t(H::PlayCount));
}
