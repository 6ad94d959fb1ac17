/*
 * Narrows the inherited target search by level and supplies the buffs to send, both from the
 * content parsed in OnAwake. Without parsed content there is no target list and the buff list is
 * empty.
 */
#include "game/Hotfix/GamePlay/Skill/RepelSkill.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"

#include <algorithm>

void RepelSkill::OnAwake() {
  const SkillTableEntry* row = GetSkillTableEntry();
  mRepelContent = row != nullptr ? RepelContent::Parse(row->content, row->id) : std::nullopt;
}

std::vector<BuffInfo> RepelSkill::GetBuffInfoList() {
  return mRepelContent ? mRepelContent->buffInfoList : std::vector<BuffInfo>{};
}

std::optional<std::vector<FightActor*>> RepelSkill::GetTargetFightActorList() {
  if (GetSkillTableEntry() == nullptr || !mRepelContent || mFightActorData == nullptr) {
    return std::nullopt;
  }
  auto targets = Skill::GetTargetFightActorList();
  if (!targets) {
    return targets;
  }
  const int32_t casterLevel = mFightActorData->level;
  const int32_t levelLimit = mRepelContent->levelLimit;
  // With caster level 30 and limit 5, a level 25 target stays (5 < 5 is false) and a level 26
  // target is removed, as is one without actor data.
  std::erase_if(*targets, [casterLevel, levelLimit](const FightActor* target) {
    return target->GetActorData() == nullptr || casterLevel - target->GetActorData()->level < levelLimit;
  });
  return targets;
}
