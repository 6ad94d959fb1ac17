#include "game/Hotfix/GameUi/BattleUi/Module/SkillButtonData.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"

SkillItemData* SkillButtonData::GetSkillItemData() const {
  SkillModule* skillModule = GameModuleManager::Instance().GetModule<SkillModule>();
  return skillModule != nullptr ? skillModule->skillModuleData.GetSkillItemDataByIndex(index) : nullptr;
}

bool SkillButtonData::IsShown() const {
  const SkillItemData* item = GetSkillItemData();
  return item != nullptr && item->IsOpened() && item->isUsing;
}
