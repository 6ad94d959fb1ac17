/*
 * Turns one Buff row into typed fields, taking each column number from BuffTableHeader, so a moved
 * column is changed in that enum and not here.
 */
#include "game/Hotfix/GameDocument/Table/BuffTableEntry.h"

void BuffTableEntry::ParseEntry(const DataTableRow& row) {
  using H = BuffTableHeader;
  // Holds buff and level together: 1203 splits into buff 1200 and level 3 through BuffTable.
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  effectType = row.ReadByte(size_t(H::EffectType));
  classType = row.ReadInt(size_t(H::ClassType));
  typePileCount = row.ReadInt(size_t(H::TypePileCount));
  idPileCount = row.ReadInt(size_t(H::IdPileCount));
  priority = row.ReadInt(size_t(H::Priority));
  lastType = row.ReadByte(size_t(H::LastType));
  content = row.ReadText(size_t(H::Content));
  // Read as a whole number, unlike the trigger interval below.
  lifeTime = row.ReadIntAsFloat(size_t(H::LifeTime));
  triggerInterval = row.ReadFloat(size_t(H::TriggerInterval));
  attachEffectId = row.ReadText(size_t(H::AttachEffectId));
  triggerEffectId = row.ReadText(size_t(H::TriggerEffectId));
  triggerSoundId = row.ReadText(size_t(H::TriggerSoundId));
  spriteName = row.ReadText(size_t(H::SpriteName));
  description = row.ReadText(size_t(H::Description));
}
