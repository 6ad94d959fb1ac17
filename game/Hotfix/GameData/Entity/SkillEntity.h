#pragma once

#include "game/Hotfix/GameData/Entity/SkillItemEntity.h"

#include <vector>

// The learnt skills; written by the skill module. A skill id may appear more than once;
// the skill module applies the elements in order, so a later one wins.
class SkillEntity {
public:
  // The first element with that skill id, or null. Pointers stay valid until the list grows.
  SkillItemEntity* GetSkillItem(int32_t id);
  // The same, appending a new element (id set, level 0, in use) when there is none.
  SkillItemEntity& GetAddSkillItem(int32_t id);

  bool operator==(const SkillEntity&) const = default;

  std::vector<SkillItemEntity> skillItemEntityList; // in the skill module's order
};
