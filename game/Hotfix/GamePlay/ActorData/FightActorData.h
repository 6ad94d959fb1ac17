#pragma once
#include "game/Hotfix/GamePlay/ActorData/ActorData.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The record of a fighter: properties, perception and hiding, and the clocks that pace steps and
// blows.
class FightActorData : public ActorData {
public:
  FightActorData();
  ~FightActorData() override;

  uint8_t perceptionLevel = 0;                          // compared with the others' hideLevel
  uint8_t hideLevel = 0;                                // raised by a hide buff
  std::unique_ptr<PropertyComponent> propertyComponent; // owned by the record
  float mMoveInterval = 0.0F;      // seconds since the last step, up to the kind's interval
  float mAttackInterval = 0.0F;    // seconds since the last blow, up to the kind's interval
  float mCastSkillInterval = 0.0F; // cleared by ResetCastSkillInterval; no rule reads it
  float mRecoveryTime = 0.0F;      // regeneration clock

  virtual bool IsInAttackDistance(Vector2Int targetGridPosition) const;
  virtual bool IsInAttackDistance(int32_t distance) const;
  virtual bool IsInChaseDistance(Vector2Int targetGridPosition) const;
  virtual bool IsInChaseDistance(int32_t distance) const;
  virtual bool CanAttack() const { return false; }
  virtual bool CanCastSkill() const { return actorState == ActorState::Idle; }

  void ResetMoveInterval() { mMoveInterval = 0.0F; }
  void ResetAttackInterval() { mAttackInterval = 0.0F; }
  void ResetCastSkillInterval() { mCastSkillInterval = 0.0F; }

  float GetPropertyValue(int32_t propertyType) const {
    return propertyComponent->GetPropertyValue(propertyType);
  }

protected:
  // Counts a clock up to its interval and stops there.
  static void CountUp(float& clock, float interval);
  // Steps 4 to 7 of building a fighter from its row's Property column ("id,value|id,value").
  void InitializeProperties(std::string_view propertyCell, std::string_view document, int32_t rowId);
};
