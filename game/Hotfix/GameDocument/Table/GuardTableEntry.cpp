/*
 * Fills a guard entry from one row through the GuardTableHeader column numbers.
 */
#include "game/Hotfix/GameDocument/Table/GuardTableEntry.h"

void GuardTableEntry::ParseEntry(const DataTableRow& row) {
  using H = GuardTableHeader;
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  modelId = row.ReadInt(size_t(H::ModelId));
  level = row.ReadInt(size_t(H::Level));
  // The byte read limits this to 0 to 255 although the field is a wider integer.
  perceptionLevel = row.ReadByte(size_t(H::PerceptionLevel));
  attackInterval = row.ReadFloat(size_t(H::AttackInterval));
  attackDistance = row.ReadInt(size_t(H::AttackDistance));
  viewDistance = row.ReadInt(size_t(H::ViewDistance));
  creatureType = row.ReadByte(size_t(H::CreatureType));
  elementType = row.ReadByte(size_t(H::ElementType));
  // Stays raw text here; its id/value pairs are not split while parsing.
  property = row.ReadText(size_t(H::Property));
  bulletId = row.ReadInt(size_t(H::BulletId));
}
