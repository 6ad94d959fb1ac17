/*
 * Fills a bullet entry from one row by the BulletTableHeader column numbers; speed and lifetime
 * may be fractional, while sound and effect stay as text keys.
 */
#include "game/Hotfix/GameDocument/Table/BulletTableEntry.h"

void BulletTableEntry::ParseEntry(const DataTableRow& row) {
  using H = BulletTableHeader;
  id = row.ReadInt(size_t(H::Id));
  pathFileName = row.ReadText(size_t(H::PathFileName));
  trackType = row.ReadInt(size_t(H::TrackType));
  speed = row.ReadFloat(size_t(H::Speed));
  lifeTime = row.ReadFloat(size_t(H::LifeTime));
  fireSoundId = row.ReadText(size_t(H::FireSoundId));
  burstEffectId = row.ReadText(size_t(H::BurstEffectId));
}
