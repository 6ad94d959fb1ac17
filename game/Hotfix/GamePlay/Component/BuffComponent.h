#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"

#include <vector>

class BattleMessage;
class Buff;
class ResultMessage;

// The fighter's buffs as the battle rules see them. The buff room derives its buff list from here;
// this base holds no buffs, so every hook agrees and attaching keeps nothing.
class BuffComponent : public ActorComponent {
public:
  virtual bool OnBeforeSendBattleMessage(BattleMessage* battleMessage);
  virtual bool OnBeforeReceiveBattleMessage(BattleMessage* battleMessage);
  virtual bool OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);
  virtual bool OnFeedbackResultMessage(ResultMessage* resultMessage);
  virtual void AttachBuffList(const std::vector<Buff*>& buffList);
  // Every buff re-adds its property values after the hero's numbers were recomputed.
  virtual void OnRecalculateProperty();
};
