/*
 * Adds fighting to an actor: recovery, attacks, damage results and death. BeginAttack turns to the
 * target and plays the attack animation, whose frame event calls EndAttack. DeliverBlow sends a
 * pooled BattleMessage to the target directly or by bullet, and OnReceiveResult settles the hit,
 * death or dodge and passes the result on as feedback. Whoever holds a message or result must hand
 * it on or recycle it, once. SetFightData must come before attacks and distance checks, which use
 * the fight record directly.
 */
#include "game/Hotfix/GamePlay/Actor/FightActor.h"

#include "engine/core/Time.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"
#include "game/Hotfix/GamePlay/Component/BattleComponent.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The view points into the buffer, so the buffer must outlive each use of the text.
std::string_view IntegerText(fmt::format_int& buffer) {
  return {buffer.data(), buffer.size()};
}
} // namespace

float FightActor::GetPropertyValue(int32_t propertyType) const {
  return fightActorData != nullptr ? fightActorData->GetPropertyValue(propertyType) : 0.0F;
}

void FightActor::SetFightData(std::shared_ptr<FightActorData> data, CampType campType) {
  // Taken before the move below, which empties data. The raw pointer stays valid because the base
  // class keeps a share of the record.
  fightActorData = data.get();
  if (data != nullptr) {
    data->campType = campType;
  }
  SetActorDataShared(std::move(data));
}

void FightActor::AwakeFighter(const AiFactory& aiFactory) {
  // The AI component goes in ahead of those that OnAwake adds, so it wakes and updates before
  // them.
  if (aiFactory) {
    AddComponent(aiFactory(*this));
  }
  // The qualified call skips virtual dispatch, so a subclass's OnAwake can call AwakeFighter
  // without endless recursion.
  FightActor::OnAwake();
}

void FightActor::OnAwake() {
  battleComponent = AddComponent<BattleComponent>();
  skillComponent = AddComponent<SkillComponent>();
  buffComponent = AddComponent<BuffComponent>();
  bulletComponent = AddComponent<BulletComponent>();
  effectTextComponent = AddComponent<EffectTextComponent>();
  // Comes last because the base call wakes the whole list; a component added after it would miss
  // OnAwake.
  Actor::OnAwake();
}

void FightActor::OnDestroy() {
  OnDeadEvent.Clear();
  // Needs the scene data and the record, and takes this actor off the cells it covers so that they
  // do not go on listing it.
  ClearCellOccupation();
  // The shortcuts are cleared before the base call frees the components they point to.
  battleComponent = nullptr;
  skillComponent = nullptr;
  buffComponent = nullptr;
  bulletComponent = nullptr;
  effectTextComponent = nullptr;
  Actor::OnDestroy();
}

void FightActor::OnUpdate() {
  Actor::OnUpdate();
  Regenerate();
}

void FightActor::Regenerate() {
  if (!recovering || fightActorData == nullptr || fightActorData->actorState == ActorState::Die) {
    return;
  }
  // The timer is kept in the record, so its progress goes wherever the shared record goes.
  fightActorData->mRecoveryTime += Engine::Time::DeltaTime();
  if (fightActorData->mRecoveryTime < GameDefine::recoveryTime) {
    return;
  }
  // Time beyond the interval is dropped, so one very long frame gives a single recovery, not
  // several.
  fightActorData->mRecoveryTime = 0.0F;
  PropertyComponent& properties = *fightActorData->propertyComponent;
  struct Pool {
    int32_t max, current, recovery;
    bool green;
  };
  for (const Pool pool :
       {Pool{PropertyItemTable::MaxLife, PropertyItemTable::Life, PropertyItemTable::LifeRecovery, true},
        Pool{PropertyItemTable::MaxMagic, PropertyItemTable::Magic, PropertyItemTable::MagicRecovery,
             false}}) {
    // A gap of one point or less is left alone: with a maximum of 100, life 99 gets nothing, while
    // life 98.5 recovers.
    const float missing = properties.GetPropertyValue(pool.max) - properties.GetPropertyValue(pool.current);
    if (missing <= 1.0F) {
      continue;
    }
    const float added = properties.AddBasePropertyValueByType(
        pool.current, PropertyValueType::MaxValuePercent, properties.GetPropertyValue(pool.recovery));
    // The text never claims more than the gap: with 3.7 missing and 5 added, shown is 3.7 and the
    // text reads 3.
    const float shown = std::min(missing, added);
    if (shown > 1.0F && effectTextComponent != nullptr) {
      fmt::format_int text(static_cast<int64_t>(std::trunc(shown)));
      if (pool.green) {
        effectTextComponent->ShowGreenText0(IntegerText(text), EffectTextAnimation::ToTopRight);
      } else {
        effectTextComponent->ShowBlueText0(IntegerText(text), EffectTextAnimation::ToTopRight);
      }
    }
  }
}

void FightActor::OnFrame(const std::string& parameter) {
  // These events come during the animation and carry out the action; the return to idle waits for
  // OnAnimationEnd.
  if (parameter == AttackString) {
    EndAttack();
  } else if (parameter == SkillString) {
    EndCastSkill();
  } else {
    Actor::OnFrame(parameter);
  }
}

void FightActor::OnAnimationEnd(const std::string& parameter) {
  // The return to Idle is what lets BeginAttack run again. DieEnd is accepted without a state
  // change, so a dead actor stays in Die.
  if (parameter == AttackEndString || parameter == HitEndString || parameter == SkillEndString) {
    SetStateAnimation(ActorState::Idle);
  } else if (parameter != DieEndString) {
    Actor::OnAnimationEnd(parameter);
  }
}

void FightActor::BeginAttack() {
  // Only an idle actor may start, so a blow cannot restart during its own animation.
  if (fightActorData->actorState != ActorState::Idle) {
    return;
  }
  FightActor* target = GetTarget();
  if (target == nullptr || !target->IsAlive()) {
    return;
  }
  LookAtTarget(target);
  SetStateAnimation(ActorState::Attack);
}

void FightActor::OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject) {
  if (skillComponent != nullptr) {
    skillComponent->OnTriggerEvent(eventType, parameterObject);
  }
}

bool FightActor::OnBeforeSendBattleMessage(BattleMessage* battleMessage) {
  // Skills are asked first, and their refusal ends the check before the buffs see the message. A
  // missing component counts as consent.
  if (skillComponent != nullptr && !skillComponent->OnBeforeSendBattleMessage(battleMessage)) {
    return false;
  }
  return buffComponent == nullptr || buffComponent->OnBeforeSendBattleMessage(battleMessage);
}

bool FightActor::OnReceiveBattleMessage(BattleMessage* battleMessage) {
  if (battleComponent != nullptr) {
    return battleComponent->OnReceiveBattleMessage(battleMessage);
  }
  // Nobody else takes the message here, so it is recycled and reported as accepted. Returning
  // false would make DeliverBlow recycle it a second time.
  BattleMessage::Recycle(battleMessage);
  return true;
}

void FightActor::OnApplyResultMessage(BattleMessage* /*battleMessage*/, ResultMessage* resultMessage) {
  if (resultMessage == nullptr || fightActorData == nullptr) {
    return;
  }
  for (const ResultMessage::PropertyPair& pair : resultMessage->propertyList) {
    // The pair's type serves as the id: value type Number.
    fightActorData->propertyComponent->AddPropertyValueById(pair.key, pair.value);
    // The record above gets the exact value, the text only the rounded one; a change that rounds
    // to 0 shows no text.
    const int shownValue = EngineTools::RoundToEven(pair.value);
    fmt::format_int text(shownValue);
    if (pair.key == PropertyItemTable::Life) {
      if (effectTextComponent != nullptr) {
        // A loss of 10000 is still red, one of 10001 is orange. The orange test must stand before
        // the general test for losses, which would catch it too.
        if (shownValue > 0) {
          effectTextComponent->ShowGreenText0(IntegerText(text), EffectTextAnimation::ToTopRight);
        } else if (shownValue <= -10001) {
          effectTextComponent->ShowOrangeText0(IntegerText(text), EffectTextAnimation::ToTopRight);
        } else if (shownValue < 0) {
          effectTextComponent->ShowRedText0(IntegerText(text), EffectTextAnimation::ToTopRight);
        }
      }
      // Tests the exact value, so a loss too small to show a number still makes a sound; losses
      // from buffs stay silent.
      if (pair.value < 0.0F && resultMessage->messageSource != MessageSource::Buff) {
        OnPlayHitSound();
      }
    } else if (pair.key == PropertyItemTable::Magic) {
      // Only gains of magic are shown; spending or losing it changes the record without a text.
      if (shownValue > 0 && effectTextComponent != nullptr) {
        effectTextComponent->ShowBlueText0(IntegerText(text), EffectTextAnimation::ToTopRight);
      }
    }
  }
}

void FightActor::OnReceiveResult(BattleMessage* battleMessage, ResultMessage* resultMessage) {
  if (resultMessage == nullptr) {
    BattleMessage::Recycle(battleMessage);
    return;
  }
  if (resultMessage->isHit) {
    float life = GetPropertyValue(PropertyItemTable::Life);
    if (life <= EngineTools::Tiny) {
      // A skill triggered here may restore life, so life is read again and death follows only if
      // it is still at or below Tiny.
      OnTriggerEvent(SkillTriggerEventType::BeforeDead, nullptr);
      life = GetPropertyValue(PropertyItemTable::Life);
    }
    if (life <= EngineTools::Tiny) {
      FightActor* sender = battleMessage != nullptr ? battleMessage->GetSender() : nullptr;
      // Stored ahead of OnDie, so that a reaction to the death can already read who caused it.
      murdererFightActor = GridActorHandle(sender);
      OnDie();
      // A non-null sender implies a non-null message, so its fields can be read. Kills by plain
      // attacks or other skill types raise no KillEnemy.
      if (sender != nullptr && battleMessage->messageSource == MessageSource::Skill &&
          battleMessage->skillType == SkillType::Active) {
        sender->OnTriggerEvent(SkillTriggerEventType::KillEnemy, nullptr);
      }
    } else if (resultMessage->GetPropertyValue(PropertyItemTable::Life) < -EngineTools::Tiny &&
               resultMessage->messageSource != MessageSource::Buff) {
      OnHit();
    }
  } else if (effectTextComponent != nullptr && gameState != nullptr) {
    effectTextComponent->ShowBlueText0(gameState->GetDodgeText(), EffectTextAnimation::ToTopRight);
  }
  // The feedback reads only the result, but it is handed the message too: so the message goes back
  // to its pool after the feedback, never before (a full pool frees what it is given).
  FightActor* receiver = resultMessage->GetReceiver();
  // The result is recycled once on either path: by the receiver's feedback call, or here when
  // there is no other receiver.
  if (receiver != nullptr && receiver != this) {
    receiver->OnFeedbackResultMessage(battleMessage, resultMessage);
  } else {
    ResultMessage::Recycle(resultMessage);
  }
  BattleMessage::Recycle(battleMessage);
}

// Takes over the result and recycles it even without a battle component; the message stays with
// the caller.
void FightActor::OnFeedbackResultMessage(BattleMessage* battleMessage, ResultMessage* resultMessage) {
  if (battleComponent != nullptr) {
    battleComponent->OnFeedbackResultMessage(battleMessage, resultMessage);
  }
  ResultMessage::Recycle(resultMessage);
}

void FightActor::OnHit() {
  // Only an idle actor flinches, so a hit does not break off an attack or replace the death
  // animation.
  if (fightActorData->actorState == ActorState::Idle) {
    SetStateAnimation(ActorState::Hit);
  }
}

void FightActor::OnDie() {
  SetStateAnimation(ActorState::Die);
}

void FightActor::CheckClearTarget() {
  FightActor* target = GetTarget();
  if (target == nullptr || target->GetActorData() == nullptr) {
    return;
  }
  bool keep = target->IsAlive();
  // Two scene data objects can still describe the same scene, so differing pointers are settled by
  // comparing scene ids.
  if (keep && target->gameSceneData != gameSceneData) {
    keep = target->gameSceneData != nullptr && gameSceneData != nullptr &&
           target->gameSceneData->GetSceneId() == gameSceneData->GetSceneId();
  }
  // Without a scene or a target model the camera test is skipped, and the target is not dropped on
  // that ground.
  if (keep && gameScene != nullptr && target->modelComponent != nullptr) {
    keep = gameScene->IsInCameraView(target->modelComponent->GetPosition());
  }
  if (keep) {
    keep = fightActorData->IsInChaseDistance(target->GetActorData()->gridPosition);
  }
  if (!keep) {
    targetFightActor = GridActorHandle();
  }
}

bool FightActor::CanSee(const FightActor* otherFightActor) const {
  if (otherFightActor == nullptr || otherFightActor->fightActorData == nullptr) {
    return false;
  }
  // Equal levels are enough: perception 2 sees hide level 2 but not 3.
  return fightActorData->perceptionLevel >= otherFightActor->fightActorData->hideLevel;
}

bool FightActor::IsInAttackDistance(const FightActor* other) const {
  if (other == nullptr || other->GetActorData() == nullptr) {
    return false;
  }
  return fightActorData->IsInAttackDistance(other->GetActorData()->gridPosition);
}

bool FightActor::IsInChaseDistance(const FightActor* other) const {
  if (other == nullptr || other->GetActorData() == nullptr) {
    return false;
  }
  return fightActorData->IsInChaseDistance(other->GetActorData()->gridPosition);
}

bool FightActor::IsAlive() const {
  return fightActorData != nullptr && fightActorData->actorState != ActorState::Die;
}

BattleMessage* FightActor::CreateAttackMessage() {
  BattleMessage* message = BattleMessage::CreateBattleMessage();
  message->SetSender(this);
  message->messageSource = MessageSource::Attack;
  message->critMode = CritMode::CanCrit;
  message->elementType = ElementType::None;
  // Attack goes in as a loss, 50 becoming -50, in line with the negative life changes in results;
  // Power keeps its sign.
  message->UpdateAddProperty(PropertyItemTable::Attack, -GetPropertyValue(PropertyItemTable::Attack));
  message->UpdateAddProperty(PropertyItemTable::Power, GetPropertyValue(PropertyItemTable::Power));
  return message;
}

void FightActor::DeliverBlow(int32_t bulletId) {
  // Checked before a message is taken from the pool, so this early return has nothing to recycle.
  FightActor* target = GetTarget();
  if (target == nullptr) {
    return;
  }
  BattleMessage* message = CreateAttackMessage();
  // A negative id means a direct blow; 0 already counts as a bullet.
  if (bulletId < 0) {
    // True means the target has taken over the message; on false it is still held here and must be
    // recycled.
    if (!target->OnReceiveBattleMessage(message)) {
      BattleMessage::Recycle(message);
    }
  } else if (bulletComponent != nullptr) {
    bulletComponent->EmitBullet(bulletId, target, message);
  } else {
    BattleMessage::Recycle(message);
  }
}
