/*
 * Tries to kill one target outright with a message that takes all its life. OnActivate settles on
 * a target, rolls the chance and then compares levels; a failed roll or a target that is too
 * strong still sends a message, only without the life loss. Messages come from the pool and return
 * there when the target refuses them. Once the caster and its row are found, every path ends with
 * the cast sound.
 */
#include "game/Hotfix/GamePlay/Skill/JudgeSkill.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Effect/EffectManager.h"
#include "game/Hotfix/GamePlay/Skill/JudgeContent.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <cmath>

namespace {
void ShowPassingText(const FightActor* caster, std::string_view key) {
  if (caster->gameState != nullptr) {
    caster->gameState->ShowLocalizationText(key);
  }
}

void Send(FightActor* target, BattleMessage* message) {
  // Accepted or refused, the message is no longer the caller's after this.
  if (!target->OnReceiveBattleMessage(message)) {
    BattleMessage::Recycle(message);
  }
}
} // namespace

// Carries no buffs or property changes; OnActivate adds the life loss when the kill is granted.
BattleMessage* JudgeSkill::CreateEmptyMessage() const {
  BattleMessage* message = BattleMessage::CreateBattleMessage();
  message->SetSender(mFightActor);
  message->messageSource = MessageSource::Skill;
  const SkillTableEntry* row = GetSkillTableEntry();
  message->avoidable = row != nullptr && row->avoidable;
  message->skillType = static_cast<SkillType>(row != nullptr && row->type != 0 ? 1 : 0);
  return message;
}

void JudgeSkill::PlayBurstEffect(const FightActor* target) const {
  const SkillTableEntry* row = GetSkillTableEntry();
  EffectManager* manager = EffectManager::Instance();
  if (row != nullptr && manager != nullptr && target->modelComponent != nullptr) {
    manager->PlayEffectById(row->burstEffectId, target->modelComponent->GetPosition(), nullptr);
  }
}

bool JudgeSkill::OnActivate() {
  if (mFightActor == nullptr) {
    return true;
  }
  mFightActor->CheckClearTarget();
  if (mFightActor->GetTarget() == nullptr) {
    mFightActor->SetTargetActor(SkillTargetQuery::GetNearestTarget(mFightActor));
  }
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row == nullptr) {
    return true;
  }
  const auto content = JudgeContent::Parse(row->content, row->id);
  if (!content) {
    PlayCastSound();
    return true;
  }
  std::vector<FightActor*> targets;
  // The caster's current target takes precedence. The skill's own target list is asked only when
  // there is none, and just its first entry is struck.
  if (FightActor* target = mFightActor->GetTarget()) {
    targets.push_back(target);
  } else if (auto found = GetTargetFightActorList()) {
    targets = std::move(*found);
  }
  if (targets.empty()) {
    ShowPassingText(mFightActor, "NoEmemyAround");
    PlayCastSound();
    return true;
  }
  FightActor* target = targets.front();
  if (target == nullptr || target->fightActorData == nullptr || mFightActorData == nullptr) {
    PlayCastSound();
    return true;
  }
  BattleMessage* message = CreateEmptyMessage();
  // Rolled before the level test, so the text about a powerful target appears only when the chance
  // had already succeeded.
  if (EngineTools::IsInRate(content->rate)) {
    // Reaching the limit is enough for immunity: with levelLimit 5 and a level 30 caster, a level
    // 35 target is immune and a level 34 one is not.
    if (target->fightActorData->level >= mFightActorData->level + content->levelLimit) {
      // Too strong: the blow lands (it can still be dodged) but takes nothing.
      Send(target, message);
      PlayBurstEffect(target);
      if (target->effectTextComponent != nullptr) {
        target->effectTextComponent->ShowRedText0(Localization::GetText("PowerfulTarget"),
                                                  EffectTextAnimation::ToTop);
      }
      PlayCastSound();
      return true;
    }
    // Rounded up before negating, so that no fraction of life is left over: 120.4 gives -121.
    message->UpdateAddProperty(PropertyItemTable::Life,
                               -std::ceil(target->GetPropertyValue(PropertyItemTable::Life)));
  }
  Send(target, message);
  PlayBurstEffect(target);
  PlayCastSound();
  return true;
}
