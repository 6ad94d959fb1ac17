#pragma once
#include "game/Hotfix/GamePlay/Skill/BuffInfo.h"
#include "game/Hotfix/GamePlay/Skill/Skill.h"

#include <vector>

class BattleMessage;

// A skill that reaches its targets by bullet or at once (Directivity 0 instant, 1 a bullet per
// target, 2 one bullet for all), carrying damage or healing from its row's Property column and the
// buffs of its content.
class BulletSkill : public Skill {
public:
  bool OnActivate() override;
  // A pooled message from the caster: the buffs that pass their chance, the row's avoidability and
  // crit mode, and each Property pair converted on the caster's own numbers.
  BattleMessage* CreateSkillBattleMessage(const std::vector<BuffInfo>& buffInfoList);

protected:
  // The buffs the skill brings; a repel skill reads them from its own content.
  virtual std::vector<BuffInfo> GetBuffInfoList();
  // Hands the message to the target; gives it back to the pool when the target refuses it.
  static void SendMessage(FightActor* target, BattleMessage* message);
  // Finds a target for the caster when it has none.
  void CheckTarget();
  void PlayBurstEffects(const std::vector<FightActor*>& targets) const;
  void PlayCastEffect() const;
};
