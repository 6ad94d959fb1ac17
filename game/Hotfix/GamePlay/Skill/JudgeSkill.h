#pragma once
#include "game/Hotfix/GamePlay/Skill/Skill.h"

class BattleMessage;

// An instant kill with a chance, refused by targets too far above the caster.
class JudgeSkill : public Skill {
public:
  bool OnActivate() override;

private:
  // A skill message from the caster without properties.
  BattleMessage* CreateEmptyMessage() const;
  void PlayBurstEffect(const FightActor* target) const;
};
