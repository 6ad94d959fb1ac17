#include "game/Hotfix/GamePlay/Skill/PassiveSkill/PassiveSkill.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Package/DataTable/TableTools.h"

void PassiveSkill::OnAwake() {
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row == nullptr) {
    return;
  }
  TableTools::ForEachPiece(row->trigger, TableTools::GroupSeparator,
                           [this](std::string_view piece, size_t /*index*/) {
                             if (piece.empty()) {
                               return;
                             }
                             auto group = std::make_unique<SkillTriggerGroup>();
                             group->passiveSkill = this;
                             group->Initialize(mFightActor, piece);
                             mTriggerGroupList.push_back(std::move(group));
                           });
}

void PassiveSkill::OnStart() {
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row != nullptr && row->trigger.empty()) {
    OnActivate();
  }
}

void PassiveSkill::OnDestroy() {
  ClearProperty();
}

void PassiveSkill::OnUpdate() {
  Skill::OnUpdate();
  UpdateGroups();
}

void PassiveSkill::OnReadyUpdate() {
  // Interval triggers keep counting while the skill waits for them.
  UpdateGroups();
}

void PassiveSkill::UpdateGroups() {
  for (size_t i = 0; i < mTriggerGroupList.size(); ++i) {
    mTriggerGroupList[i]->Update();
  }
}

void PassiveSkill::OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject) {
  // Every event of the owner reaches every group (buff components do not silence them).
  for (size_t i = 0; i < mTriggerGroupList.size(); ++i) {
    mTriggerGroupList[i]->CheckTriggerSkill(eventType, parameterObject);
  }
}

bool PassiveSkill::OnActivate() {
  UpdateProperty();
  return true;
}

void PassiveSkill::OnDeactivate() {
  Skill::OnDeactivate();
  ClearProperty();
}

void PassiveSkill::OnRecalculateProperty() {
  if (propertyValueItemList.empty()) {
    return;
  }
  // The recalculation already emptied the computed properties: the kept items count no more.
  propertyValueItemList.clear();
  UpdateProperty();
}

void PassiveSkill::TryTriggerSkill() {
  if (SkillStateProperty() != SkillState::Ready || GetSkillTableEntry() == nullptr) {
    return;
  }
  OnActivate();
  // The activation is timed like a cast: Working for the row's LifeTime, then the cooldown.
  mSkillData->lifeTime = 0.0F;
  SetState(SkillState::Working);
  if (skillComponent != nullptr) {
    skillComponent->AddWorkingSkill(this);
  }
}

void PassiveSkill::ClearProperty() {
  if (mFightActorData == nullptr) {
    propertyValueItemList.clear();
    return;
  }
  PropertyComponent& properties = *mFightActorData->propertyComponent;
  for (const auto& item : propertyValueItemList) {
    properties.RemovePropertyValueItem(item);
  }
  propertyValueItemList.clear();
}

void PassiveSkill::UpdateProperty() {
  ClearProperty();
  const SkillTableEntry* row = GetSkillTableEntry();
  if (row == nullptr || row->property.empty() || mFightActorData == nullptr) {
    return;
  }
  PropertyComponent& properties = *mFightActorData->propertyComponent;
  if (auto pairs = TableTools::ParseIntFloatPairList(row->property, TableTools::GroupSeparator)) {
    for (const auto& pair : *pairs) {
      // The table value goes in once, by its id, as buffs, upgrades and level rows add theirs.
      if (auto item = properties.AddPropertyValueById(pair.key, pair.value)) {
        propertyValueItemList.push_back(std::move(item));
      }
    }
  }
}
