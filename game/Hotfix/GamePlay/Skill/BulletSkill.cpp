/*
 * Runs a skill from its table row: makes sure the caster has a target, gathers the targets, builds
 * pooled messages, delivers them by bullet or directly, then plays effects and sound. OnActivate
 * drives the whole sequence. The buff list and the target list are virtual steps, so a derived
 * skill can change what is carried or who is hit without touching delivery. A message is handed on
 * once it is built, to a bullet, to a target or back to the pool, and is not used here afterwards.
 */
#include "game/Hotfix/GamePlay/Skill/BulletSkill.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Hotfix/GamePlay/Buff/BuffManager.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Skill/BuffContent.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"
#include "game/Package/DataTable/TableTools.h"

namespace {
Engine::Vector3 WorldPositionOf(const FightActor* actor) {
  return actor->modelComponent != nullptr ? actor->modelComponent->GetPosition() : Engine::Vector3{};
}
} // namespace

void BulletSkill::CheckTarget() {
  if (mFightActor == nullptr) {
    return;
  }
  mFightActor->CheckClearTarget();
  // Tested after the call above, so a target dropped there is replaced at once by the nearest one.
  if (mFightActor->GetTarget() == nullptr) {
    mFightActor->SetTargetActor(SkillTargetQuery::GetNearestTarget(mFightActor));
  }
}

std::vector<BuffInfo> BulletSkill::GetBuffInfoList() {
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row == nullptr || row->content.empty()) {
    return {};
  }
  // When Parse gives none, the skill goes on without buffs instead of being cancelled.
  auto content = BuffContent::Parse(row->content, row->id);
  return content ? std::move(content->buffInfoList) : std::vector<BuffInfo>{};
}

void BulletSkill::SendMessage(FightActor* target, BattleMessage* message) {
  // After this the message belongs to the target or to the pool, so callers must not touch it
  // again.
  if (target == nullptr || !target->OnReceiveBattleMessage(message)) {
    BattleMessage::Recycle(message);
  }
}

bool BulletSkill::OnActivate() {
  // Comes before the targets are gathered, so that a target list built around the caster's current
  // target has one to work from.
  CheckTarget();
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row == nullptr || mFightActor == nullptr) {
    return true;
  }
  const std::vector<BuffInfo> buffInfoList = GetBuffInfoList();
  auto targets = GetTargetFightActorList();
  // No list at all skips the messages and the cast effect but still plays the sound; an empty list
  // plays the cast effect too.
  if (targets) {
    switch (row->directivity) {
    case 2:
      // One bullet visits every target; without targets there is nothing to carry a message to.
      if (!targets->empty() && mFightActor->bulletComponent != nullptr) {
        // All targets share this message, so its buff chances are rolled once. With p = 0.5 and
        // three targets, the bullet carries the buff for all three or for none, while the other
        // two modes roll separately for each target.
        BattleMessage* message = CreateSkillBattleMessage(buffInfoList);
        mFightActor->OnBeforeSendBattleMessage(message);
        mFightActor->bulletComponent->EmitBullet(row->bulletId, &*targets, message);
      }
      break;
    case 1:
      for (FightActor* target : *targets) {
        BattleMessage* message = CreateSkillBattleMessage(buffInfoList);
        mFightActor->OnBeforeSendBattleMessage(message);
        if (mFightActor->bulletComponent != nullptr) {
          mFightActor->bulletComponent->EmitBullet(row->bulletId, target, message);
        } else {
          // Without a bullet component nobody takes the message over, so it has to return to the
          // pool here.
          BattleMessage::Recycle(message);
        }
      }
      break;
    case 0:
      for (FightActor* target : *targets) {
        BattleMessage* message = CreateSkillBattleMessage(buffInfoList);
        mFightActor->OnBeforeSendBattleMessage(message);
        SendMessage(target, message);
      }
      PlayBurstEffects(*targets);
      break;
    default: break;
    }
    PlayCastEffect();
  }
  PlayCastSound();
  return true;
}

BattleMessage* BulletSkill::CreateSkillBattleMessage(const std::vector<BuffInfo>& buffInfoList) {
  BattleMessage* message = BattleMessage::CreateBattleMessage();
  message->SetSender(mFightActor);
  for (const BuffInfo& info : buffInfoList) {
    // The buff is created only once its roll succeeds; a null from CreateBuff adds nothing and the
    // loop goes on.
    if (EngineTools::IsInRate(info.p)) {
      if (Buff* buff = BuffManager::Instance().CreateBuff(mFightActor, info.id)) {
        message->AddBuff(buff);
      }
    }
  }
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row != nullptr) {
    message->avoidable = row->avoidable;
    // 0 rules out a critical hit, 1 allows one, and any other value forces it.
    message->critMode = row->critMode == 0   ? CritMode::NoCrit
                        : row->critMode == 1 ? CritMode::CanCrit
                                             : CritMode::MustCrit;
    // Without caster data the message still goes out, with its buffs but without property changes.
    if (mFightActorData != nullptr && !row->property.empty()) {
      const PropertyComponent& properties = *mFightActorData->propertyComponent;
      if (auto pairs = TableTools::ParseIntFloatPairList(row->property, TableTools::GroupSeparator)) {
        for (const auto& pair : *pairs) {
          // Worked out while the message is built, so a bullet in flight carries the caster's
          // numbers from the moment of the cast.
          message->UpdateAddProperty(PropertyItemTable::GetPropertyType(pair.key),
                                     properties.CalculatePropertyValue(pair.key, pair.value));
        }
      }
    }
    // Folds every nonzero type into 1, so the cast to SkillType only ever sees 0 or 1.
    message->skillType = static_cast<SkillType>(row->type == 0 ? 0 : 1);
  }
  message->messageSource = MessageSource::Skill;
  return message;
}

void BulletSkill::PlayBurstEffects(const std::vector<FightActor*>& targets) const {
  const SkillTableEntry* row = GetSkillTableEntry();
  EffectManager* manager = EffectManager::Instance();
  if (row == nullptr || manager == nullptr || row->burstEffectId.empty() || targets.empty()) {
    return;
  }
  // Style 1 plays a single effect at the first target however many were hit, style 0 plays one at
  // each target, and other styles play none.
  if (row->burstEffectStyle == 1) {
    manager->PlayEffectById(row->burstEffectId, WorldPositionOf(targets.front()), nullptr);
    return;
  }
  if (row->burstEffectStyle == 0) {
    for (const FightActor* target : targets) {
      manager->PlayEffectById(row->burstEffectId, WorldPositionOf(target), nullptr);
    }
  }
}

void BulletSkill::PlayCastEffect() const {
  const SkillTableEntry* row = GetSkillTableEntry();
  EffectManager* manager = EffectManager::Instance();
  if (row == nullptr || manager == nullptr || row->castEffectId.empty()) {
    return;
  }
  // Needs a non-null caster, which OnActivate has checked before it gets here.
  EffectController* effect =
      manager->PlayEffectById(row->castEffectId, WorldPositionOf(mFightActor), nullptr);
  if (effect == nullptr) {
    return;
  }
  if (effect->followDirection && mFightActorData != nullptr) {
    effect->SetDirection(mFightActorData->direction);
  }
  if (effect->followPositionZ && mFightActor->modelComponent != nullptr &&
      mFightActor->modelComponent->GetModelController() != nullptr) {
    effect->SetDepth(mFightActor->modelComponent->GetPosition().z);
  }
}
