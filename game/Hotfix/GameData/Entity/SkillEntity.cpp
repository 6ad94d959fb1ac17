/*
 * Finds a learnt skill by scanning from the front, so the first of several equal ids is returned,
 * and appends one when none matches.
 */
#include "game/Hotfix/GameData/Entity/SkillEntity.h"

SkillItemEntity* SkillEntity::GetSkillItem(int32_t id) {
  for (SkillItemEntity& item : skillItemEntityList) {
    if (item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

SkillItemEntity& SkillEntity::GetAddSkillItem(int32_t id) {
  if (SkillItemEntity* item = GetSkillItem(id)) {
    return *item;
  }
  SkillItemEntity& item = skillItemEntityList.emplace_back();
  item.id = id;
  item.level = 0;
  item.isUsing = true;
  return item;
}
