#pragma once
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTriggerGroup.h"
#include "game/Hotfix/GamePlay/Skill/Skill.h"

#include <memory>
#include <vector>

// A standing bonus of its row's Property column. Without a Trigger it works from the moment it is
// added (for ever when its LifeTime is negative). With one, it waits for its trigger groups: each
// time a group accepts an event of its owner (or its interval passes) while the skill is Ready, the
// bonus comes into force for the row's LifeTime, then the skill cools down for its CooldownTime.
class PassiveSkill : public Skill {
public:
  std::vector<std::unique_ptr<SkillTriggerGroup>> mTriggerGroupList;
  std::vector<PropertyComponent::ValueItemPtr> propertyValueItemList; // the bonuses in force

  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnReadyUpdate() override;
  void OnTriggerEvent(SkillTriggerEventType eventType, void* parameterObject) override;
  bool OnActivate() override;
  void OnDeactivate() override;
  void OnRecalculateProperty() override;

  // Whether the skill waits for triggers instead of working from the moment it is added.
  bool HasTrigger() const { return !mTriggerGroupList.empty(); }
  void UpdateProperty();
  void ClearProperty();
  // A group accepted: when Ready, the bonus comes into force and the skill works for its LifeTime.
  void TryTriggerSkill();

private:
  void UpdateGroups();
};
