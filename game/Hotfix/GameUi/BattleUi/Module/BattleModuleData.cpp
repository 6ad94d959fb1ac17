/*
 * Fills the lists behind the battle screen's buttons and its log. Initialize and UpdateData clear
 * their lists first, so repeated calls do not double the buttons.
 */
#include "game/Hotfix/GameUi/BattleUi/Module/BattleModuleData.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModule.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"

void BattleModuleData::Initialize() {
  lifePotionButtonDataList.clear();
  magicPotionButtonDataList.clear();
  for (int32_t id : {GameDefine::lifePotion0, GameDefine::lifePotion1, GameDefine::lifePotion2}) {
    lifePotionButtonDataList.emplace_back(id);
  }
  for (int32_t id : {GameDefine::magicPotion0, GameDefine::magicPotion1, GameDefine::magicPotion2}) {
    magicPotionButtonDataList.emplace_back(id);
  }
}

void BattleModuleData::UpdateData() {
  skillButtonDataList.clear();
  SkillModuleData& skills = GameModuleManager::Instance().GetOpenModule<SkillModule>()->skillModuleData;
  // A button stores only the skill's position, so the list has to be rebuilt when the number of
  // skills changes.
  for (size_t i = 0; i < skills.skillItemDataList.size(); ++i) {
    skillButtonDataList.push_back({static_cast<int32_t>(i)});
  }
}

void BattleModuleData::AddLog(const std::string& content) {
  if (content.empty()) {
    return;
  }
  scrollLogItemDataList.push_back({content});
  // With maxCount 10, an eleventh line pushes out the first. The loop also trims a log whose
  // maxCount was lowered in the meantime. A negative maxCount counts as 0 and empties the log;
  // cast directly, it would become a huge limit.
  while (scrollLogItemDataList.size() > static_cast<size_t>(std::max(maxCount, 0))) {
    scrollLogItemDataList.pop_front();
  }
}

// The pointer leads into skillButtonDataList, so it must not be kept past the next UpdateData.
const SkillButtonData* BattleModuleData::GetSkillButtonData(int32_t index) const {
  for (const SkillButtonData& button : skillButtonDataList) {
    if (button.index == index) {
      return &button;
    }
  }
  return nullptr;
}
