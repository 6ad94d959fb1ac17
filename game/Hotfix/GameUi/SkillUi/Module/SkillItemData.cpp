/*
 * Keeps one skill's table rows in step with its id and level. SetData copies the saved values but
 * leaves the rows alone, so UpdateData has to follow before IsOpened or IsMaxLevel is asked.
 */
#include "game/Hotfix/GameUi/SkillUi/Module/SkillItemData.h"

#include "game/Hotfix/GameData/Entity/SkillItemEntity.h"
#include "game/Hotfix/GameData/SavedRange.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

void SkillItemData::UpdateData() {
  firstSkillTableEntry = SkillTable::GetSkillTableEntry(id, 0);
  skillTableEntry = SkillTable::GetSkillTableEntry(id, level);
  // The test keeps level + 1 from overflowing at INT32_MAX; there the skill counts as being at its
  // top.
  nextSkillTableEntry = level == INT32_MAX ? nullptr : SkillTable::GetSkillTableEntry(id, level + 1);
}

bool SkillItemData::IsOpened() const {
  return skillTableEntry && DataMediator::GetPlayerLevel() >= skillTableEntry->openLevel;
}

void SkillItemData::SetData(const SkillItemEntity& skillItemEntity) {
  id = skillItemEntity.id;
  // Row ids are the skill id plus a level of 0 … IdStep − 1.
  level = SavedRange::Clamp(skillItemEntity.level, 0, SkillTable::IdStep - 1,
                            "skillEntity.skillItemEntityList.level");
  isUsing = skillItemEntity.isUsing;
}
