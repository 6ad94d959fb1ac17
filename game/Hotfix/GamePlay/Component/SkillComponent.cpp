/*
 * Builds a fighter's skills from table rows, casts them and drives them on update. AddSkill puts
 * each new skill in skillList, which owns it; a successful cast also files it in workingSkillList,
 * which holds plain pointers to the same objects. OnUpdate runs the working skills until they are
 * Ready again, then gives the idle ones their ready update. Trigger events and the receive hooks
 * go through the skills in order of addition.
 */
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GameDocument/Table/SkillTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/Skill/BulletSkill.h"
#include "game/Hotfix/GamePlay/Skill/CureSkill.h"
#include "game/Hotfix/GamePlay/Skill/JudgeSkill.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/PassiveSkill.h"
#include "game/Hotfix/GamePlay/Skill/RepelSkill.h"
#include "game/Hotfix/GamePlay/Skill/SummonSkill.h"

#include <algorithm>

namespace {
// A nonzero type decides first, so classType matters only for rows of type 0. An unknown class
// gives null, which the caller has to check.
std::unique_ptr<Skill> MakeSkill(const SkillTableEntry& row) {
  if (row.type != 0) {
    return std::make_unique<PassiveSkill>();
  }
  switch (row.classType) {
  case 0: return std::make_unique<BulletSkill>();
  case 1: return std::make_unique<SummonSkill>();
  case 2: return std::make_unique<RepelSkill>();
  case 3: return std::make_unique<JudgeSkill>();
  case 4: return std::make_unique<CureSkill>();
  default:
    Engine::Log::ErrorF(
        "Skill row {} column ClassType: {} is no skill class (0 to 4); the skill is not added", row.id,
        row.classType);
    return nullptr;
  }
}
} // namespace

SkillComponent::SkillComponent() = default;
SkillComponent::~SkillComponent() = default;

void SkillComponent::OnAwake() {
  mFightActor = dynamic_cast<FightActor*>(mActor);
}

Skill* SkillComponent::AddSkill(int32_t id, int32_t level) {
  auto skillData = std::make_unique<SkillData>(id, level);
  skillData->Initialize();
  skillData->UpdateData();
  if (skillData->skillTableEntry == nullptr) {
    Engine::Log::ErrorF("Skill: no row {} (skill {} at level {}); the skill is not added",
                        SkillTable::GetEntryId(id, level), id, level);
    return nullptr;
  }
  // The row is shared here because skillData is moved into the skill below, while the row's type
  // is still needed after that.
  const std::shared_ptr<const SkillTableEntry> row = skillData->skillTableEntry;
  std::unique_ptr<Skill> skill = MakeSkill(*row);
  if (skill == nullptr) {
    return nullptr;
  }
  // Moving the unique_ptr into the list moves ownership, not the object, so this pointer stays
  // valid.
  Skill* raw = skill.get();
  raw->skillComponent = this;
  raw->SetOwnerActor(mFightActor != nullptr ? mFightActor : dynamic_cast<FightActor*>(mActor));
  raw->SetData(std::move(skillData));
  raw->OnAwake();
  skillList.push_back(std::move(skill));
  if (row->type != 0) {
    // A passive bonus starts working at once; one with triggers waits for them instead, so that it
    // is in force only when its row says.
    const auto* passive = static_cast<PassiveSkill*>(raw);
    if (!passive->HasTrigger()) {
      // CastSkill finds the skill by id, so this works only after the skill has been put in
      // skillList.
      CastSkill(id);
    }
  }
  return raw;
}

Skill* SkillComponent::UpdateAddSkill(int32_t id, int32_t level) {
  if (Skill* skill = GetSkillById(id)) {
    // The level changes in place: the skill object and its place in both lists stay the same, and
    // a passive skill is not cast again from here.
    if (SkillData* data = skill->GetSkillData()) {
      data->level = level;
      data->UpdateData();
    }
    return skill;
  }
  return AddSkill(id, level);
}

// Searches in order of addition, so with two skills of one id the earlier one is returned.
Skill* SkillComponent::GetSkillById(int32_t id) const {
  for (const auto& skill : skillList) {
    if (skill->Id() == id) {
      return skill.get();
    }
  }
  return nullptr;
}

bool SkillComponent::CastSkill(int32_t skillId) {
  Skill* skill = GetSkillById(skillId);
  // The cast falls back to mActor so that it also works before OnAwake has set mFightActor.
  FightActor* caster = mFightActor != nullptr ? mFightActor : dynamic_cast<FightActor*>(mActor);
  if (skill == nullptr || skill->GetSkillData() == nullptr || caster == nullptr ||
      caster->fightActorData == nullptr || skill->GetSkillTableEntry() == nullptr) {
    return false;
  }
  const SkillTableEntry& row = *skill->GetSkillTableEntry();
  PropertyComponent& properties = *caster->fightActorData->propertyComponent;
  // Magic equal to the cost is enough. With 20 magic and a cost of 30 the cast ends here and
  // nothing is deducted.
  if (properties.GetPropertyValue(PropertyItemTable::Magic) < static_cast<float>(row.magicCost)) {
    if (caster->gameState != nullptr) {
      caster->gameState->ShowLocalizationText("LackOfMagic");
    }
    return false;
  }
  if (row.magicCost != 0) {
    properties.AddPropertyValueById(PropertyItemTable::Magic, -static_cast<float>(row.magicCost));
  }
  if (skill->SkillStateProperty() != SkillState::Ready) {
    return false; // the magic stays paid
  }
  // Every cast works for its full time, not only the first one.
  skill->GetSkillData()->lifeTime = 0.0F;
  // The state changes before the event goes out, so triggers reacting to the cast already find the
  // skill working.
  skill->SetState(SkillState::Working);
  caster->OnTriggerEvent(SkillTriggerEventType::BeforeCastSkill, nullptr);
  skill->OnActivate();
  caster->OnTriggerEvent(SkillTriggerEventType::AfterCastSkill, nullptr);
  // A skill that became Ready but was not yet dropped by OnUpdate may still be listed;
  // AddWorkingSkill then leaves the list alone, so the skill is not updated twice in one pass.
  AddWorkingSkill(skill);
  return true;
}

bool SkillComponent::IsWorking(const Skill* skill) const {
  return std::find(workingSkillList.begin(), workingSkillList.end(), skill) != workingSkillList.end();
}

void SkillComponent::AddWorkingSkill(Skill* skill) {
  if (skill != nullptr && !IsWorking(skill)) {
    workingSkillList.push_back(skill);
  }
}

void SkillComponent::RemoveWorkingSkill(Skill* skill) {
  std::erase(workingSkillList, skill);
}

// Only the working list is emptied; the skills themselves stay in skillList, which owns them.
void SkillComponent::DeactivateWorkingSkill() {
  for (size_t i = 0; i < workingSkillList.size(); ++i) {
    workingSkillList[i]->OnDeactivate();
  }
  workingSkillList.clear();
}

void SkillComponent::OnUpdate() {
  if (!mActive) {
    return;
  }
  // Going backwards means that erasing an entry does not shift those still to be visited.
  for (size_t i = workingSkillList.size(); i-- > 0;) {
    if (i >= workingSkillList.size()) {
      continue; // the list shrank under a skill's update
    }
    Skill* skill = workingSkillList[i];
    if (skill->SkillStateProperty() != SkillState::Ready) {
      skill->OnUpdate();
    } else {
      // A skill that turns Ready inside its own OnUpdate stays listed until the next pass. It is
      // dropped here then, and gets its first OnReadyUpdate in the loop below.
      workingSkillList.erase(workingSkillList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The index and the size are read afresh each turn, because a skill added during an update may
  // reallocate the vector and would invalidate iterators.
  for (size_t i = 0; i < skillList.size(); ++i) {
    Skill* skill = skillList[i].get();
    if (skill->SkillStateProperty() == SkillState::Ready && !IsWorking(skill)) {
      skill->OnReadyUpdate();
    }
  }
}

void SkillComponent::OnDestroy() {
  // Working skills are deactivated while all skills still exist and before any of them gets
  // OnDestroy.
  DeactivateWorkingSkill();
  for (const auto& skill : skillList) {
    skill->OnDestroy();
  }
}

void SkillComponent::OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject) {
  // As in OnUpdate, an index loop survives growth of the list. A skill added by a trigger lands at
  // the end and receives this event too.
  for (size_t i = 0; i < skillList.size(); ++i) {
    skillList[i]->OnTriggerEvent(eventType, parameterObject);
  }
}

bool SkillComponent::OnBeforeSendBattleMessage(BattleMessage* /*battleMessage*/) {
  return true;
}

// The first skill to return false ends the chain: later skills are not asked, and the caller gets
// false. With no skills the answer is true.
bool SkillComponent::OnBeforeReceiveBattleMessage(BattleMessage* battleMessage) {
  for (const auto& skill : skillList) {
    if (!skill->OnBeforeReceiveBattleMessage(battleMessage)) {
      return false;
    }
  }
  return true;
}

// Stops at the first false just like the hook before receipt, so the order of addition decides
// which skills see the result.
bool SkillComponent::OnAfterReceiveBattleMessage(BattleMessage* battleMessage, ResultMessage* resultMessage) {
  for (const auto& skill : skillList) {
    if (!skill->OnAfterReceiveBattleMessage(battleMessage, resultMessage)) {
      return false;
    }
  }
  return true;
}

void SkillComponent::OnRecalculateProperty() {
  for (const auto& skill : skillList) {
    skill->OnRecalculateProperty();
  }
}
