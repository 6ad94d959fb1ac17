/*
 * Turns one Skill row into a typed entry. Numbers and flags are converted here, while properties,
 * target information, content and triggers are kept as raw text, so this step does not check their
 * inner syntax.
 */
#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"

void SkillTableEntry::ParseEntry(const DataTableRow& row) {
  using H = SkillTableHeader;
  // The id carries the level too: 12003 is skill 12000 at level 3.
  id = row.ReadInt(size_t(H::Id));
  name = row.ReadText(size_t(H::Name));
  type = row.ReadByte(size_t(H::Type));
  useType = row.ReadInt(size_t(H::UseType));
  elementType = row.ReadByte(size_t(H::ElementType));
  magicCost = row.ReadInt(size_t(H::MagicCost));
  lifeTime = row.ReadFloat(size_t(H::LifeTime));
  cooldownTime = row.ReadFloat(size_t(H::CooldownTime));
  avoidable = row.ReadBool(size_t(H::Avoidable));
  critMode = row.ReadByte(size_t(H::CritMode));
  directivity = row.ReadByte(size_t(H::Directivity));
  bulletId = row.ReadInt(size_t(H::BulletId));
  property = row.ReadText(size_t(H::Property));
  classType = row.ReadByte(size_t(H::ClassType));
  // Tells which shape targetInfo has, so the two columns must be changed together.
  targetInfoType = row.ReadInt(size_t(H::TargetInfoType));
  targetInfo = row.ReadText(size_t(H::TargetInfo));
  content = row.ReadText(size_t(H::Content));
  trigger = row.ReadText(size_t(H::Trigger));
  castEffectId = row.ReadText(size_t(H::CastEffectId));
  castSoundId = row.ReadText(size_t(H::CastSoundId));
  burstEffectId = row.ReadText(size_t(H::BurstEffectId));
  burstEffectStyle = row.ReadByte(size_t(H::BurstEffectStyle));
  openLevel = row.ReadInt(size_t(H::OpenLevel));
  baseSkill = row.ReadInt(size_t(H::BaseSkill));
  // Null for an empty cell, so check it before reading the cost.
  nextLevelCost = row.ReadTypeItemDataList(size_t(H::NextLevelCost));
  description = row.ReadText(size_t(H::Description));
  iconPathFileName = row.ReadText(size_t(H::IconPathFileName));
}
