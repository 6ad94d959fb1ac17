/*
 * Resolves a skill button to the skill module's item through its index on each call, and decides
 * from that item whether the skill may take a button.
 */
#include "game/Hotfix/GameUi/BattleUi/Module/SkillButtonData.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameDocument/Table/SkillTableEntry.h"
#include "game/Hotfix/GamePlay/BattleMessage/SkillType.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"

SkillItemData* SkillButtonData::GetSkillItemData() const {
  SkillModule* skillModule = GameModuleManager::Instance().GetModule<SkillModule>();
  return skillModule != nullptr ? skillModule->skillModuleData.GetSkillItemDataByIndex(index) : nullptr;
}

bool SkillButtonData::IsShown() const {
  // A missing module or item gives null here, which counts as not shown.
  const SkillItemData* item = GetSkillItemData();
  // Skill row: Type of the current level, active or passive.
  return item != nullptr && item->IsOpened() && item->isUsing && item->skillTableEntry != nullptr &&
         item->skillTableEntry->type == static_cast<uint8_t>(SkillType::Active);
}
