/*
 * Owns the skill items, finds them by id, position or selection, and carries them to and from the
 * saved game. Initialize and LoadData both go through GetAddSkillItemDataById, so neither makes a
 * second item for an id that is already listed. Lookups scan the list and return the first match;
 * the pointers they hand out still belong to the list.
 */
#include "game/Hotfix/GameUi/SkillUi/Module/SkillModuleData.h"

#include "game/Hotfix/GameData/GameData.h"
#include "game/Hotfix/GameDocument/Table/SpecialParameterTable.h"

void SkillModuleData::Initialize() {
  const std::optional<std::vector<int32_t>> ids = SpecialParameterTable::GetIntList("PlayerSkillList");
  if (!ids) {
    return;
  }
  for (int32_t id : *ids) {
    GetAddSkillItemDataById(id).UpdateData();
  }
}

void SkillModuleData::UpdateData() {
  for (const auto& item : skillItemDataList) {
    item->UpdateData();
  }
}

SkillItemData* SkillModuleData::GetSkillItemDataById(int32_t id) const {
  for (const auto& item : skillItemDataList) {
    if (item->id == id) {
      return item.get();
    }
  }
  return nullptr;
}

SkillItemData& SkillModuleData::GetAddSkillItemDataById(int32_t id) {
  if (SkillItemData* item = GetSkillItemDataById(id)) {
    return *item;
  }
  // Each item has its own allocation, so growing the vector leaves pointers and references to
  // existing items valid.
  skillItemDataList.push_back(std::make_unique<SkillItemData>(id));
  return *skillItemDataList.back();
}

SkillItemData* SkillModuleData::GetSkillItemDataByIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= skillItemDataList.size()) {
    return nullptr;
  }
  return skillItemDataList[static_cast<size_t>(index)].get();
}

SkillItemData* SkillModuleData::GetSelectedSkillItemData() const {
  for (const auto& item : skillItemDataList) {
    if (item->selected) {
      return item.get();
    }
  }
  return nullptr;
}

void SkillModuleData::SetSelectedSkillItemDataById(int32_t id) {
  for (const auto& item : skillItemDataList) {
    // Every flag is written, so the old selection goes as the new one is set; an id that is not
    // listed clears the selection.
    item->selected = item->id == id;
  }
}

void SkillModuleData::SetSelectedSkillItemDataByIndex(int32_t index) {
  for (size_t i = 0; i < skillItemDataList.size(); ++i) {
    // With three items, index 1 writes false, true, false; a negative index or one past the end
    // selects nothing.
    skillItemDataList[i]->selected = index >= 0 && static_cast<size_t>(index) == i;
  }
}

bool SkillModuleData::IsSkillOpened(int32_t id) const {
  const SkillItemData* item = GetSkillItemDataById(id);
  return item != nullptr && item->IsOpened();
}

int32_t SkillModuleData::GetSkillUseType(int32_t id) const {
  const SkillItemData* item = GetSkillItemDataById(id);
  return item != nullptr && item->skillTableEntry ? item->skillTableEntry->useType : 0;
}

void SkillModuleData::SaveData() {
  // SkillEntity.skillItemEntityList: id, level and isUsing of every item, in item order.
  SkillEntity& skillEntity = GameData::Instance().GetEntity().skillEntity;
  // Without this, a second save would append every item again.
  skillEntity.skillItemEntityList.clear();
  for (const auto& item : skillItemDataList) {
    skillEntity.skillItemEntityList.push_back({item->id, item->level, item->isUsing});
  }
}

void SkillModuleData::LoadData() {
  const SkillEntity& skillEntity = GameData::Instance().GetEntity().skillEntity;
  // Items the save does not name are left as they are.
  for (const SkillItemEntity& saved : skillEntity.skillItemEntityList) {
    SkillItemData& item = GetAddSkillItemDataById(saved.id);
    item.SetData(saved);
    item.UpdateData();
  }
}
