/*
 * Runs the state cycle that skills share: Working until the row's LifeTime has passed, then
 * Cooldown, then Ready. OnUpdate advances the clocks kept in SkillData and calls the virtual
 * OnDeactivate and OnCooldown at the two ends, where subclasses can add their own steps. SetData
 * has to come first, since without data there is no row, no state change and no clock.
 */
#include "game/Hotfix/GamePlay/Skill/Skill.h"

#include "engine/core/Time.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/Skill/SkillTargetQuery.h"

#include <algorithm>
#include <limits>

namespace {} // namespace

void Skill::SetData(std::unique_ptr<SkillData> skillData) {
  mSkillData = std::move(skillData);
}

void Skill::SetState(SkillState state) {
  if (mSkillData == nullptr) {
    return;
  }
  mSkillData->skillState = state;
  // Raised after the new state is stored, so a listener that asks the skill sees the same state it
  // was passed.
  onStateChangedEvent.Invoke(state);
}

void Skill::SetOwnerActor(FightActor* fightActor) {
  mFightActor = fightActor;
  if (fightActor != nullptr) {
    mFightActorData = fightActor->fightActorData;
  }
}

std::unique_ptr<SkillTargetInfo> Skill::GetSkillTargetInfo() const {
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row == nullptr) {
    return nullptr;
  }
  return SkillTargetInfo::Create(row->targetInfoType, row->targetInfo, row->id);
}

std::optional<std::vector<FightActor*>> Skill::GetTargetFightActorList() {
  const std::unique_ptr<SkillTargetInfo> info = GetSkillTargetInfo();
  return SkillTargetQuery::GetTargetFightActorList(mFightActor, info.get(), true);
}

// A row without a noticeable cooldown goes straight to Ready. That path skips SkillData::Reset, so
// lifeTime keeps its old value and the next activation must clear it, as
// PassiveSkill::TryTriggerSkill does.
void Skill::OnDeactivate() {
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row != nullptr && row->cooldownTime > EngineTools::Tiny) {
    SetState(SkillState::Cooldown);
  } else {
    SetState(SkillState::Ready);
  }
}

// Reset writes Ready directly instead of going through SetState, so the end of a cooldown raises
// no state event.
void Skill::OnCooldown() {
  if (mSkillData != nullptr) {
    mSkillData->Reset();
  }
}

void Skill::OnUpdate() {
  SkillData* data = mSkillData.get();
  const SkillTableEntry* row = GetSkillTableEntry();
  if (data == nullptr || row == nullptr) {
    return;
  }
  const float deltaTime = Engine::Time::DeltaTime();
  if (data->skillState == SkillState::Working) {
    const float workingTime = row->lifeTime;
    if (workingTime > EngineTools::Tiny) {
      // The time is added before the check, so the skill ends in the same update that reaches the
      // limit: with LifeTime 1 and frames of 0.4 the clock reads 0.4, 0.8, 1.2 and the third
      // update deactivates.
      if (workingTime > data->lifeTime) {
        data->lifeTime += deltaTime;
      }
      if (data->lifeTime >= workingTime) {
        OnDeactivate();
      }
    } else if (EngineTools::IsApproximatelyZero(workingTime)) {
      OnDeactivate();
    }
    // A negative working time keeps the skill working for ever.
    return;
  }
  if (data->skillState == SkillState::Cooldown) {
    // Here the check comes before the addition, so the cooldown ends one update after the clock
    // reaches its total: with a total of 1 and frames of 0.4 the clock stands at 1.2 after three
    // updates and the fourth finishes.
    if (data->totalCooldownTime > data->cooldownTime) {
      data->cooldownTime += deltaTime;
    } else {
      data->cooldownTime = data->totalCooldownTime;
      OnCooldown();
    }
    // The state is read again because OnCooldown may just have changed it. The clamps below cover
    // the frame that overshoots: 1.2 of 1 gives 0 seconds left and a share of 1, not −0.2 and 1.2.
    if (data->skillState == SkillState::Cooldown) {
      data->leftCooldownTime = std::max(0.0F, data->totalCooldownTime - data->cooldownTime);
      data->cooldownPercent = data->totalCooldownTime > EngineTools::Tiny
                                  ? std::min(1.0F, data->cooldownTime / data->totalCooldownTime)
                                  : 1.0F;
    } else {
      // Cooled down: nothing is left to wait for.
      data->leftCooldownTime = 0.0F;
      // SkillData::Reset leaves this field alone, so without this line the share of the finished
      // cooldown would remain.
      data->cooldownPercent = 0.0F;
    }
  }
}

void Skill::PlayCastSound() const {
  if (const SkillTableEntry* row = GetSkillTableEntry()) {
    GamePlayPresentation::PlaySound(row->castSoundId);
  }
}
