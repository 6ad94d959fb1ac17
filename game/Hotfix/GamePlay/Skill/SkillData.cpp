/*
 * Keeps a skill's table rows and clocks in step with its id and level. UpdateData must run after
 * either changes, because Reset takes the next cooldown length from the row found there.
 */
#include "game/Hotfix/GamePlay/Skill/SkillData.h"

#include "game/Hotfix/GameDocument/Table/SkillTable.h"

#include <limits>

void SkillData::UpdateData() {
  firstSkillTableEntry = SkillTable::GetSkillTableEntry(id, 0);
  skillTableEntry = SkillTable::GetSkillTableEntry(id, level);
  nextSkillTableEntry = SkillTable::GetSkillTableEntry(id, level + 1);
  // A cooldown in progress keeps its length: if a level-up changes the row from 8 to 6 seconds
  // midway, this one still lasts 8 and Reset brings in the 6.
  if (skillState != SkillState::Cooldown) {
    totalCooldownTime =
        skillTableEntry != nullptr ? skillTableEntry->cooldownTime : std::numeric_limits<float>::denorm_min();
  }
}

void SkillData::Reset() {
  skillState = SkillState::Ready;
  lifeTime = 0.0F;
  cooldownTime = 0.0F;
  leftCooldownTime = 0.0F;
  totalCooldownTime = skillTableEntry != nullptr ? skillTableEntry->cooldownTime : 0.0F;
}

// The row pointers are shared with the copy, not duplicated. Fields are listed by hand, so a new
// one has to be added here or the copy keeps its old value.
void SkillData::DeepCopyTo(SkillData& skillData) const {
  skillData.id = id;
  skillData.level = level;
  skillData.firstSkillTableEntry = firstSkillTableEntry;
  skillData.skillTableEntry = skillTableEntry;
  skillData.nextSkillTableEntry = nextSkillTableEntry;
  skillData.skillState = skillState;
  skillData.lifeTime = lifeTime;
  skillData.totalCooldownTime = totalCooldownTime;
  skillData.cooldownTime = cooldownTime;
  skillData.leftCooldownTime = leftCooldownTime;
  skillData.cooldownPercent = cooldownPercent;
}
