#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

class BattleMessage;
class Buff;
class FightActor;
class ResultMessage;

// The buffs a fighter bears: attaches those its messages bring (with the Buff table's piling
// limits), keeps them sorted by priority, updates them, lets them take part in battle resolution
// and detaches them once they end. Detached buffs are freed at the next update, never in the middle
// of one.
class BuffComponent : public ActorComponent {
public:
  static constexpr int32_t DefaultBuffCountLimit = 10;

  BuffComponent();
  ~BuffComponent() override;

  MulticastEvent<Buff*> OnAttachBuffEvent;
  MulticastEvent<const std::vector<Buff*>*> OnAttachBuffListEvent;
  MulticastEvent<Buff*> OnDetachBuffEvent;

  void OnUpdate() override;
  void OnDestroy() override;

  virtual bool OnBeforeSendBattleMessage(BattleMessage* battleMessage);
  virtual bool OnBeforeReceiveBattleMessage(BattleMessage* battleMessage);
  virtual bool OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage);
  virtual bool OnFeedbackResultMessage(ResultMessage* resultMessage);
  // Attaches the buffs a message brought (made by the buff manager), in order.
  virtual void AttachBuffList(const std::vector<Buff*>& buffList);
  // Every buff re-adds its property values after the hero's numbers were recomputed, then the
  // passive skills re-add their bonuses.
  virtual void OnRecalculateProperty();

  // A buff made by the buff manager whose receiver is already set.
  void AttachBuff(Buff* buff);
  void DetachBuff(Buff* buff);
  void SortBuff();
  void DetachNeedlessBuff(const Buff* buff);
  void ClearBuff();
  void DetachBuffByType(int32_t classType);
  std::vector<Buff*> GetBuffListByType(int32_t classType) const;
  std::vector<Buff*> GetBuffListById(int32_t id) const;
  bool HasBuffById(int32_t id) const;
  bool HasBuffByClassType(int32_t classType) const;
  int32_t GetBuffCount() const;
  int32_t GetDebuffCount() const;
  const std::vector<std::unique_ptr<Buff>>& GetBuffList() const { return mBuffList; }
  void SetBuffCountLimit(int32_t limit) { mBuffCountLimit = limit; }

private:
  void AddBuff(std::unique_ptr<Buff> buff);
  // Takes the buff out of the list (OnDestroy first); it waits among the detached ones.
  bool RemoveBuff(Buff* buff);
  void Attach(Buff* buff, bool raiseEvent);

  std::vector<std::unique_ptr<Buff>> mBuffList;         // sorted by priority, highest first
  std::vector<std::unique_ptr<Buff>> mDetachedBuffList; // freed at the next update
  int32_t mBuffCountLimit = DefaultBuffCountLimit;
};
