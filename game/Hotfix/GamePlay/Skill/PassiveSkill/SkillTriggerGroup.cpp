/*
 * Builds triggers from a comma-separated id list and joins them with a logical AND. An event, sent
 * by the passive skill or by an interval trigger during Update, goes to the triggers in list
 * order; when none refuses, the passive skill is asked to activate and the triggers are reset.
 */
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/SkillTriggerGroup.h"

#include "game/Hotfix/GameDocument/Table/SkillTriggerTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/IntervalSkillTrigger.h"
#include "game/Hotfix/GamePlay/Skill/PassiveSkill/PassiveSkill.h"
#include "game/Package/DataTable/TableTools.h"

void SkillTriggerGroup::Initialize(FightActor* actor, std::string_view triggerList) {
  TableTools::ForEachPiece(
      triggerList, TableTools::CommaSeparator, [&](std::string_view piece, size_t /*index*/) {
        int32_t id = 0;
        if (!TableTools::TryParseInt(piece, id)) {
          return;
        }
        auto row = SkillTriggerTable::instance().GetEntry(id);
        if (row == nullptr) {
          return;
        }
        std::unique_ptr<SkillTrigger> trigger;
        // Only the subclass counts time; the base trigger's Update does nothing, so it would never
        // raise the interval event.
        if (row->eventType == static_cast<int32_t>(SkillTriggerEventType::IntervalTrigger)) {
          trigger = std::make_unique<IntervalSkillTrigger>();
        } else {
          trigger = std::make_unique<SkillTrigger>();
        }
        trigger->skillTriggerGroup = this;
        trigger->selfActor = actor;
        trigger->selfActorData = actor != nullptr ? actor->fightActorData : nullptr;
        trigger->id = id;
        trigger->skillTriggerTableEntry = std::move(row);
        // Reads the row, so it must follow the assignment above; without a row it returns at once
        // and the parameters stay 0.
        trigger->Initialize();
        skillTriggerList.push_back(std::move(trigger));
      });
}

void SkillTriggerGroup::Update() {
  // An interval trigger calls back into CheckTriggerSkill from inside this loop, so nothing on
  // that path may add or remove triggers.
  for (const auto& trigger : skillTriggerList) {
    trigger->Update();
  }
}

bool SkillTriggerGroup::CheckTriggerSkill(SkillTriggerEventType eventType, void* parameterObject) {
  for (const auto& trigger : skillTriggerList) {
    if (!trigger->CheckTriggerSkill(eventType, parameterObject)) {
      // A refusal ends the round without a reset, so an interval that has run out stays so and is
      // offered again at the next Update.
      return false;
    }
  }
  for (const auto& trigger : skillTriggerList) {
    trigger->OnTriggered();
  }
  if (passiveSkill != nullptr) {
    passiveSkill->TryTriggerSkill();
  }
  // Runs even when the passive skill was not Ready and ignored the call: an interval that runs out
  // during Working or Cooldown is spent, and counting starts over.
  Reset();
  return true;
}

void SkillTriggerGroup::Reset() {
  for (const auto& trigger : skillTriggerList) {
    trigger->Reset();
  }
}
