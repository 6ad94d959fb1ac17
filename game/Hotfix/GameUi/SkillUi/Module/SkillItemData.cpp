#include "game/Hotfix/GameUi/SkillUi/Module/SkillItemData.h"

#include "game/Hotfix/GameData/Entity/SkillItemEntity.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

void SkillItemData::UpdateData() {
  firstSkillTableEntry = SkillTable::GetSkillTableEntry(id, 0);
  skillTableEntry = SkillTable::GetSkillTableEntry(id, level);
  nextSkillTableEntry = SkillTable::GetSkillTableEntry(id, level + 1);
}

bool SkillItemData::IsOpened() const {
  return skillTableEntry && DataMediator::GetPlayerLevel() >= skillTableEntry->openLevel;
}

void SkillItemData::SetData(const SkillItemEntity& skillItemEntity) {
  id = skillItemEntity.id;
  level = skillItemEntity.level;
  isUsing = skillItemEntity.isUsing;
}
