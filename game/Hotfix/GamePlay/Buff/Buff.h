#pragma once
#include "engine/core/Handle.h"
#include "game/Hotfix/GamePlay/Buff/BuffData.h"

#include <cstdint>
#include <memory>

class BattleMessage;
class EffectController;
class ResultMessage;

// A timed or counted effect on a fighter: made by a skill's message, attached by the receiver,
// updated by its buff component and detached once inactive.
class Buff {
public:
  Buff() = default;
  virtual ~Buff() = default;
  Buff(const Buff&) = delete;
  Buff& operator=(const Buff&) = delete;

  bool active = false;
  std::unique_ptr<BuffData> buffData;                 // owned
  float mLifeTime = 0.0F;                             // seconds since attach
  float mTriggerInterval = 0.0F;                      // seconds since the last application
  int32_t mTriggerCount = 0;                          // applications so far
  Engine::Handle<EffectController> mEffectController; // the attach effect, while it plays

  int32_t Id() const { return buffData != nullptr ? buffData->id : 0; }
  int32_t ClassType() const { return Row() != nullptr ? Row()->classType : -1; }
  const BuffTableEntry* Row() const { return buffData != nullptr ? buffData->buffTableEntry.get() : nullptr; }

  virtual void OnInitialize();
  virtual void OnUpdate();
  virtual void OnAttach();
  virtual void PlayAttachEffect();
  virtual void OnApply() {}
  virtual bool OnBeforeSendBattleMessage(BattleMessage* /*battleMessage*/) { return true; }
  virtual bool OnBeforeReceiveBattleMessage(BattleMessage* /*battleMessage*/) { return true; }
  virtual bool OnAfterReceiveBattleMessage(BattleMessage* /*battleMessage*/,
                                           ResultMessage* /*resultMessage*/) {
    return true;
  }
  virtual bool OnFeedbackResultMessage(ResultMessage* /*resultMessage*/) { return true; }
  virtual void OnDetach();
  virtual void OnDestroy() {}
  virtual void OnRecalculateProperty() {}
  void Reset();

protected:
  // One application with its trigger effect and sound.
  void ApplyAndShow();
  void PlayTriggerEffect();
  FightActor* Receiver() const { return buffData != nullptr ? buffData->GetReceiver() : nullptr; }
  FightActorData* ReceiverData() const { return buffData != nullptr ? buffData->GetReceiverData() : nullptr; }
};
