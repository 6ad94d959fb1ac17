/*
 * Fills one minion level from its row by the MinionTableHeader column numbers; the intervals are
 * read as fractions, the distances as whole numbers.
 */
#include "game/Hotfix/GameDocument/Table/MinionTableEntry.h"

void MinionTableEntry::ParseEntry(const DataTableRow& row) {
  using H = MinionTableHeader;
  // Minion and level in one number: 2005 splits into minion 2000 and level 5 through MinionTable.
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  modelId = row.ReadInt(size_t(H::ModelId));
  perceptionLevel = row.ReadByte(size_t(H::PerceptionLevel));
  moveInterval = row.ReadFloat(size_t(H::MoveInterval));
  attackInterval = row.ReadFloat(size_t(H::AttackInterval));
  attackDistance = row.ReadInt(size_t(H::AttackDistance));
  viewDistance = row.ReadInt(size_t(H::ViewDistance));
  chaseDistance = row.ReadInt(size_t(H::ChaseDistance));
  tranferDistance = row.ReadInt(size_t(H::TranferDistance));
  creatureType = row.ReadByte(size_t(H::CreatureType));
  elementType = row.ReadByte(size_t(H::ElementType));
  property = row.ReadText(size_t(H::Property));
  bulletId = row.ReadInt(size_t(H::BulletId));
  // The one column here read as a list of integers.
  skillArray = row.ReadIntArray(size_t(H::SkillArray));
}
