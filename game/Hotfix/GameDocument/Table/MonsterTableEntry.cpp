/*
 * Turns one Monster row into a typed entry, addressing each cell by its column number in
 * MonsterTableHeader, so a column moved in the document needs its number changed there.
 */
#include "game/Hotfix/GameDocument/Table/MonsterTableEntry.h"

void MonsterTableEntry::ParseEntry(const DataTableRow& row) {
  using H = MonsterTableHeader;
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  modelId = row.ReadInt(size_t(H::ModelId));
  level = row.ReadInt(size_t(H::Level));
  // Read as a byte although the field is a 32-bit integer, so the stored level stays within 0 to
  // 255.
  perceptionLevel = row.ReadByte(size_t(H::PerceptionLevel));
  moveInterval = row.ReadFloat(size_t(H::MoveInterval));
  attackInterval = row.ReadFloat(size_t(H::AttackInterval));
  attackDistance = row.ReadInt(size_t(H::AttackDistance));
  viewDistance = row.ReadInt(size_t(H::ViewDistance));
  chaseDistance = row.ReadInt(size_t(H::ChaseDistance));
  creatureType = row.ReadByte(size_t(H::CreatureType));
  elementType = row.ReadByte(size_t(H::ElementType));
  property = row.ReadText(size_t(H::Property));
  bulletId = row.ReadInt(size_t(H::BulletId));
  // Both award lists stay null for an empty cell, so test them before iterating.
  fixedAward = row.ReadTypeItemDataList(size_t(H::fixedAward));
  randomAward = row.ReadRandomItemDataList(size_t(H::randomAward));
  killCost = row.ReadInt(size_t(H::killCost));
  skillArray = row.ReadIntArray(size_t(H::SkillArray));
  attackSoundId = row.ReadText(size_t(H::AttackSoundId));
  hitSoundId = row.ReadText(size_t(H::HitSoundId));
  dieSoundId = row.ReadText(size_t(H::DieSoundId));
}
