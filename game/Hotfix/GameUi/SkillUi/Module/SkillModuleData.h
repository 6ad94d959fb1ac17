#pragma once

#include "game/Hotfix/GameData/ISavedModuleData.h"
#include "game/Hotfix/GameUi/SkillUi/Module/SkillItemData.h"

#include <cstdint>
#include <memory>
#include <vector>

// The skills the player may learn, in order of creation: first from the special parameter
// "PlayerSkillList", then any further ones the saved game names.
class SkillModuleData : public ISavedModuleData {
public:
  // Makes (or updates) an item for every id of "PlayerSkillList" (skill ids at ',').
  void Initialize();
  void UpdateData();

  SkillItemData* GetSkillItemDataById(int32_t id) const;
  // That item, or a new one (level 0, in use) appended.
  SkillItemData& GetAddSkillItemDataById(int32_t id);
  SkillItemData* GetSkillItemDataByIndex(int32_t index) const;
  SkillItemData* GetSelectedSkillItemData() const;
  void SetSelectedSkillItemDataById(int32_t id);
  void SetSelectedSkillItemDataByIndex(int32_t index);
  bool IsSkillOpened(int32_t id) const;
  // The current row's UseType (read by the hero's automatic fight); 0 without item or row.
  int32_t GetSkillUseType(int32_t id) const;

  void SaveData() override;
  // Saved elements apply in order, so a skill named twice takes the later element.
  void LoadData() override;

  std::vector<std::unique_ptr<SkillItemData>> skillItemDataList; // in order of creation
};
