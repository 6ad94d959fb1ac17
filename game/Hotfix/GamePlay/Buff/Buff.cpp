#include "game/Hotfix/GamePlay/Buff/Buff.h"

#include "engine/core/Time.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Buff/BuffLastCondition.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"

namespace {
// Frame times are summed in floats: a tick due within a tenth of a millisecond is due now, so that a
// one-second tick at 60 frames per second falls on its 60th frame and never drifts a frame late.
constexpr float TickTolerance = 1e-4F;

bool HasReached(float clock, float interval) {
  return clock >= interval - TickTolerance;
}
} // namespace

void Buff::OnInitialize() {
  active = true;
}

void Buff::Reset() {
  mLifeTime = 0.0F;
  mTriggerInterval = 0.0F;
  mTriggerCount = 0;
}

void Buff::OnAttach() {
  Reset();
  active = true;
  if (const BuffTableEntry* row = Row()) {
    switch (static_cast<BuffLastCondition>(row->lastType)) {
    case BuffLastCondition::Time:
      if (row->triggerInterval == -1.0F) {
        ApplyAndShow();
      }
      break;
    case BuffLastCondition::Once:
      ApplyAndShow();
      active = false;
      break;
    case BuffLastCondition::Count:
    case BuffLastCondition::Forever: break;
    }
  }
  PlayAttachEffect();
}

void Buff::PlayAttachEffect() {
  const BuffTableEntry* row = Row();
  FightActor* receiver = Receiver();
  EffectManager* manager = EffectManager::Instance();
  if (row == nullptr || receiver == nullptr || manager == nullptr || row->attachEffectId.empty() ||
      receiver->modelComponent == nullptr) {
    return;
  }
  mEffectController =
      manager->PlayEffectById(row->attachEffectId, receiver->modelComponent->GetPosition(), nullptr);
}

void Buff::OnUpdate() {
  const BuffTableEntry* row = Row();
  if (!active || row == nullptr) {
    return;
  }
  const float deltaTime = Engine::Time::DeltaTime();
  switch (static_cast<BuffLastCondition>(row->lastType)) {
  case BuffLastCondition::Time:
    mLifeTime += deltaTime;
    if (mLifeTime > row->lifeTime) {
      mLifeTime = row->lifeTime;
      active = false;
    }
    // The last tick may fall in the frame in which the buff runs out.
    if (row->triggerInterval > 0.0F) {
      mTriggerInterval += deltaTime;
      if (HasReached(mTriggerInterval, row->triggerInterval)) {
        ApplyAndShow();
        mTriggerInterval = 0.0F;
      }
    }
    break;
  case BuffLastCondition::Count:
    if (mTriggerCount >= buffData->triggerCount) {
      active = false;
      break;
    }
    mTriggerInterval += deltaTime;
    if (HasReached(mTriggerInterval, row->triggerInterval)) {
      ApplyAndShow();
      ++mTriggerCount;
      mTriggerInterval = 0.0F;
    }
    break;
  case BuffLastCondition::Once:
  case BuffLastCondition::Forever: break;
  }
}

void Buff::ApplyAndShow() {
  OnApply();
  PlayTriggerEffect();
}

void Buff::PlayTriggerEffect() {
  const BuffTableEntry* row = Row();
  FightActor* receiver = Receiver();
  if (row == nullptr || receiver == nullptr) {
    return;
  }
  // Buff row: TriggerEffectId and TriggerSoundId, shown and heard at every application (a poison's
  // sting), so that a tick is seen and not only read off the numbers.
  EffectManager* manager = EffectManager::Instance();
  if (manager != nullptr && !row->triggerEffectId.empty() && receiver->modelComponent != nullptr) {
    manager->PlayEffectById(row->triggerEffectId, receiver->modelComponent->GetPosition(), nullptr);
  }
  GamePlayPresentation::PlaySound(row->triggerSoundId);
}

void Buff::OnDetach() {
  EffectController* effect = mEffectController.Get();
  if (effect != nullptr && effect->lifeTime <= 0.0F) {
    effect->Stop();
  }
  mEffectController.Reset();
}
