/*
 * Decides whether one table row accepts an event. Initialize turns the row's Parameter text into a
 * number once; CheckTriggerSkill then compares the event type and leaves the rest to
 * CheckCondition, which tests chance, the owner's life or its buffs. Initialize has to run after
 * the row is set and before the first event, or the tests work with zero parameters.
 */
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTrigger.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTriggerConditionType.h"
#include "game/Package/DataTable/TableTools.h"

void SkillTrigger::Initialize() {
  if (skillTriggerTableEntry == nullptr) {
    return;
  }
  const SkillTriggerTableEntry& row = *skillTriggerTableEntry;
  const std::string_view parameter = row.parameter;
  // Checked before the event types because this condition claims Parameter whatever the event is;
  // the early return keeps the code below from reading the same text as a fraction or as seconds.
  if (row.conditionType == static_cast<int32_t>(SkillTriggerConditionType::SelfHasBuff)) {
    // The buff it names, any level: a row id or the buff id itself.
    if (!TableTools::TryParseInt(parameter, intParameter)) {
      Engine::Log::ErrorF("SkillTrigger row {} column Parameter: expected a Buff id, found '{}'", row.id,
                          parameter);
    }
    // Integer division drops the last two digits: 120103 becomes 120100, and an id already ending
    // in 00 stays as it is.
    intParameter = intParameter / 100 * 100;
    return;
  }
  const int32_t eventType = row.eventType;
  if ((eventType >= 0 && eventType <= 3) || (eventType >= 10 && eventType <= 13)) {
    if (!TableTools::TryParseFloat(parameter, floatParameter)) {
      floatParameter = 0.0F;
    }
  } else if (eventType == static_cast<int32_t>(SkillTriggerEventType::IntervalTrigger)) {
    if (!TableTools::TryParseInt(parameter, intParameter)) {
      intParameter = 0;
    }
  }
}

bool SkillTrigger::CheckTriggerSkill(SkillTriggerEventType eventType, void* parameterObject) {
  // The type comparison comes before the condition, so an event of another type never runs the
  // chance test.
  return skillTriggerTableEntry != nullptr &&
         static_cast<int32_t>(eventType) == skillTriggerTableEntry->eventType &&
         CheckCondition(parameterObject);
}

bool SkillTrigger::CheckCondition(void* /*parameterObject*/) {
  if (skillTriggerTableEntry == nullptr) {
    return false;
  }
  // Fills both values only when the owner's record exists. The cases below test the result first,
  // so without a record both life conditions fail instead of comparing 0 with 0. With MaxLife 200
  // and parameter 0.25 the limit is 50: Life 50 passes both conditions, Life 51 only
  // SelfLifeGreatEqual.
  const auto lifeShare = [this](float& life, float& limit) {
    if (selfActorData == nullptr) {
      return false;
    }
    life = selfActorData->GetPropertyValue(PropertyItemTable::Life);
    limit = selfActorData->GetPropertyValue(PropertyItemTable::MaxLife) * floatParameter;
    return true;
  };
  float life = 0.0F;
  float limit = 0.0F;
  switch (static_cast<SkillTriggerConditionType>(skillTriggerTableEntry->conditionType)) {
  case SkillTriggerConditionType::None: return true;
  case SkillTriggerConditionType::Rate: return EngineTools::IsInRate(floatParameter);
  case SkillTriggerConditionType::SelfLifeGreatEqual: return lifeShare(life, limit) && life >= limit;
  case SkillTriggerConditionType::SelfLifeLessEqual: return lifeShare(life, limit) && life <= limit;
  case SkillTriggerConditionType::SelfHasBuff:
    return selfActor != nullptr && selfActor->buffComponent != nullptr &&
           selfActor->buffComponent->HasBuffById(intParameter);
  }
  // Reached when the row holds a number outside the enum; such a condition is refused.
  return false;
}
