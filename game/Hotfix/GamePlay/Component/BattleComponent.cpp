/*
 * Resolves a battle message on the fighter that receives it. OnReceiveBattleMessage drops messages
 * to the dead, rolls for a dodge and hands the rest to ProcessBattleMessage, where buffs and
 * skills may refuse before and after CalculateResult turns the message's properties into life and
 * magic changes. The result is then applied and passed to OnReceiveResult. OnFeedbackResultMessage
 * works for the other side, healing the fighter whose blow took life.
 */
#include "game/Hotfix/GamePlay/Component/BattleComponent.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/BattleMessage/ResultMessage.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {}

void BattleComponent::OnAwake() {
  mFightActor = dynamic_cast<FightActor*>(mActor);
  mFightActorData = mFightActor != nullptr ? mFightActor->fightActorData : nullptr;
  mPropertyComponent = mFightActorData != nullptr ? mFightActorData->propertyComponent.get() : nullptr;
}

// The lookups wait for OnStart so that sibling components can be added first; buffs and skills may
// still be null and are checked at each use.
void BattleComponent::OnStart() {
  mSkillComponent = mActor->GetComponent<SkillComponent>();
  mBuffComponent = mActor->GetComponent<BuffComponent>();
  mEffectTextComponent = mActor->GetComponent<EffectTextComponent>();
}

bool BattleComponent::OnReceiveBattleMessage(BattleMessage* battleMessage) {
  // Nothing is left for the caller to keep, so a null message counts as taken over.
  if (battleMessage == nullptr) {
    return true;
  }
  // An owner that is not a FightActor has no data record and stops here too, so mFightActor can be
  // used unchecked below.
  if (mFightActorData == nullptr || mFightActorData->actorState == ActorState::Die) {
    // Ignored: it goes no further, so it goes back to its pool.
    BattleMessage::Recycle(battleMessage);
    return true;
  }
  FightActor* sender = battleMessage->GetSender();
  const bool dodgeable = battleMessage->messageSource == MessageSource::Attack ||
                         battleMessage->messageSource == MessageSource::Skill;
  // A sender that is gone (its bullet outlived it) rolls no accuracy: its blow lands.
  const bool otherCamp = sender != nullptr && sender->GetActorData() != nullptr &&
                         sender->GetActorData()->campType != mFightActorData->campType;
  // Only an avoidable attack or skill from another camp is rolled; buff messages and blows from
  // the same camp go straight to processing.
  if (dodgeable && otherCamp && battleMessage->avoidable) {
    const float rate = CalculateSenderAccuracyRate(sender != nullptr ? sender->fightActorData : nullptr);
    if (!EngineTools::IsInRate(rate)) {
      ResultMessage* miss = ResultMessage::CreateResultMessage();
      // The result travels the opposite way to the message, so its sender is the fighter that was
      // aimed at.
      miss->senderActor = GridActorHandle(mFightActor);
      miss->isHit = false;
      miss->isCrit = false;
      miss->messageSource = battleMessage->messageSource;
      // A miss skips ProcessBattleMessage altogether: no buff is attached, no trigger event fires
      // and OnApplyResultMessage is not called.
      mFightActor->OnReceiveResult(battleMessage, miss);
      return true;
    }
  }
  return ProcessBattleMessage(battleMessage);
}

// The hit chance is accuracy over this fighter's dodge, held to 0..1: accuracy 90 against dodge
// 120 gives 0.75, and 150 against 120 gives 1. Without sender data accuracy is 0, and so is the
// chance.
float BattleComponent::CalculateSenderAccuracyRate(const FightActorData* senderFightActorData) const {
  const float accuracy = senderFightActorData != nullptr
                             ? senderFightActorData->GetPropertyValue(PropertyItemTable::Accuracy)
                             : 0.0F;
  float dodge = mPropertyComponent->GetPropertyValue(PropertyItemTable::Dodge);
  // Replacing a dodge near zero by 1 avoids the division by zero; any accuracy of 1 or more then
  // gives the full rate.
  if (EngineTools::IsApproximatelyZero(dodge)) {
    dodge = 1.0F;
  }
  return std::clamp(accuracy / dodge, 0.0F, 1.0F);
}

// Only crit beyond the resistance counts: 150 against 100 gives 0.5, 100 or less gives 0, and 200
// or more gives 1.
float BattleComponent::CalculateCritRate(const FightActorData* senderFightActorData) const {
  const float crit = senderFightActorData != nullptr
                         ? senderFightActorData->GetPropertyValue(PropertyItemTable::Crit)
                         : 0.0F;
  float resistance = mPropertyComponent->GetPropertyValue(PropertyItemTable::CritResistance);
  if (EngineTools::IsApproximatelyZero(resistance)) {
    resistance = 1.0F;
  }
  return std::clamp(crit / resistance - 1.0F, 0.0F, 1.0F);
}

// Returning false leaves the battle message with the caller, so it must not be recycled on those
// paths.
bool BattleComponent::ProcessBattleMessage(BattleMessage* battleMessage) {
  // Buffs are asked before anything else happens, so their refusal leaves no trigger event fired
  // and no new buff attached.
  if (mBuffComponent != nullptr && !mBuffComponent->OnBeforeReceiveBattleMessage(battleMessage)) {
    return false;
  }
  const MessageSource source = battleMessage->messageSource;
  if (source == MessageSource::Skill) {
    mFightActor->OnTriggerEvent(SkillTriggerEventType::BeforeUnderSkill, nullptr);
  } else if (source == MessageSource::Attack) {
    mFightActor->OnTriggerEvent(SkillTriggerEventType::BeforeUnderAttack, nullptr);
  }
  // Skills are asked after the Before event, so a refusal here cannot take that event back, but it
  // still comes before the message's buffs are attached.
  if (mSkillComponent != nullptr && !mSkillComponent->OnBeforeReceiveBattleMessage(battleMessage)) {
    return false;
  }
  // Attached before the calculation, so property changes made while attaching already count when
  // CalculateResult reads Life and Defense.
  if (mBuffComponent != nullptr) {
    mBuffComponent->AttachBuffList(battleMessage->buffList);
  }
  ResultMessage* result = CalculateResult(battleMessage);
  if (source == MessageSource::Skill) {
    mFightActor->OnTriggerEvent(SkillTriggerEventType::AfterUnderSkill, nullptr);
  } else if (source == MessageSource::Attack) {
    mFightActor->OnTriggerEvent(SkillTriggerEventType::AfterUnderAttack, nullptr);
  }
  // No result means the life value was infinite or below zero. The buffs attached above stay, and
  // the After event has already fired.
  if (result == nullptr) {
    BattleMessage::Recycle(battleMessage);
    return true;
  }
  result->isHit = true;
  result->messageSource = source;
  // Buffs come first, and their refusal keeps the skills from being asked. The result was made
  // here and goes back to its pool, while the message stays with the caller.
  if ((mBuffComponent != nullptr && !mBuffComponent->OnAfterReceiveBattleMessage(battleMessage, result)) ||
      (mSkillComponent != nullptr && !mSkillComponent->OnAfterReceiveBattleMessage(battleMessage, result))) {
    ResultMessage::Recycle(result);
    return false;
  }
  // The result is applied before it is passed on; neither object is touched here after
  // OnReceiveResult.
  mFightActor->OnApplyResultMessage(battleMessage, result);
  mFightActor->OnReceiveResult(battleMessage, result);
  return true;
}

ResultMessage* BattleComponent::CalculateResult(BattleMessage* battleMessage) {
  if (battleMessage == nullptr) {
    return nullptr;
  }
  const float life = mPropertyComponent->GetPropertyValue(PropertyItemTable::Life);
  // Truncation lets a small negative remainder through: -0.5 still gets a result, -1 does not.
  if (std::isinf(life) || std::trunc(life) < 0.0F) {
    return nullptr;
  }
  ResultMessage* result = ResultMessage::CreateResultMessage();
  result->senderActor = GridActorHandle(mFightActor);
  result->receiverActor = battleMessage->senderFightActor;
  const float attack = battleMessage->GetPropertyValue(PropertyItemTable::Attack);
  const float power = battleMessage->GetPropertyValue(PropertyItemTable::Power);
  // Both factors are needed, so a message with only buffs or direct changes deals no damage. The
  // product keeps its sign: attack 50, power -2 and defense 20 give -5, a loss of life. Defense
  // below 1 counts as 1, so it never enlarges the damage.
  if (!EngineTools::IsApproximatelyZero(attack) && !EngineTools::IsApproximatelyZero(power)) {
    const float defense = mPropertyComponent->GetPropertyValue(PropertyItemTable::Defense);
    float damage = attack * power / std::max(defense, 1.0F);
    FightActor* sender = battleMessage->GetSender();
    damage = CalculateCritDamage(sender != nullptr ? sender->fightActorData : nullptr, battleMessage, damage,
                                 result);
    result->UpdateAddProperty(PropertyItemTable::Life, damage);
  }
  // A direct life change comes on top of the damage and bypasses both Defense and the crit roll.
  const float lifeChange = battleMessage->GetPropertyValue(PropertyItemTable::Life);
  if (!EngineTools::IsApproximatelyZero(lifeChange)) {
    result->UpdateAddProperty(PropertyItemTable::Life, lifeChange);
  }
  const float magicChange = battleMessage->GetPropertyValue(PropertyItemTable::Magic);
  if (!EngineTools::IsApproximatelyZero(magicChange)) {
    result->UpdateAddProperty(PropertyItemTable::Magic, magicChange);
  }
  return result;
}

float BattleComponent::CalculateCritDamage(const FightActorData* senderFightActorData,
                                           BattleMessage* battleMessage, float damage,
                                           ResultMessage* resultMessage) {
  bool crit = false;
  if (battleMessage->critMode == CritMode::MustCrit) {
    crit = true;
  } else if (battleMessage->critMode == CritMode::CanCrit) {
    const float rate = CalculateCritRate(senderFightActorData);
    // A rate of 0 is settled without a roll.
    crit = rate > 0.0F && EngineTools::IsInRate(rate);
  }
  if (!crit) {
    return damage;
  }
  resultMessage->isCrit = true;
  // A crit doubles the amount and keeps its sign: -5 becomes -10.
  return damage + damage;
}

bool BattleComponent::OnFeedbackResultMessage(BattleMessage* /*battleMessage*/,
                                              ResultMessage* resultMessage) {
  if (resultMessage == nullptr) {
    return true;
  }
  if (mBuffComponent != nullptr && !mBuffComponent->OnFeedbackResultMessage(resultMessage)) {
    return false;
  }
  // Damage dealt by buffs gives no life steal.
  if (resultMessage->messageSource == MessageSource::Buff || mPropertyComponent == nullptr) {
    return true;
  }
  for (const ResultMessage::PropertyPair& pair : resultMessage->propertyList) {
    // Only life losses heal; gains and magic changes are passed over.
    if (pair.key != PropertyItemTable::Life || pair.value >= 0.0F) {
      continue;
    }
    // SuckBlood is the share of the loss returned: 0.1 of a -50 change heals 5.
    const float heal =
        mPropertyComponent->GetPropertyValue(PropertyItemTable::SuckBlood) * std::fabs(pair.value);
    if (heal > EngineTools::Tiny) {
      mPropertyComponent->AddPropertyValueByType(PropertyItemTable::Life, PropertyValueType::Number, heal);
      if (mEffectTextComponent != nullptr) {
        // Only the text is truncated: a heal of 5.7 shows 5 but adds 5.7.
        fmt::format_int text(static_cast<int64_t>(std::trunc(heal)));
        mEffectTextComponent->ShowBlueText0({text.data(), text.size()}, EffectTextAnimation::ToTopRight);
      }
    }
  }
  return true;
}
