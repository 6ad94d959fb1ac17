#pragma once
#include "game/Hotfix/GamePlay/Skill/SkillTargetInfo.h"

// One target: the caster's current target when it fits the camp; for the caster's side, the caster
// itself when its target is not a friend.
class SingleTargetInfo : public SkillTargetInfo {
public:
  Kind GetKind() const override { return Kind::Single; }
};
