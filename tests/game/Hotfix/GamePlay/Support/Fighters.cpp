/*
 * Helpers that set a fighter's numbers and build battle messages for tests.
 */
#include "tests/game/Hotfix/GamePlay/Support/Fighters.h"

void SetProperties(FightActor& fighter, std::initializer_list<std::pair<int32_t, float>> properties) {
  PropertyComponent& component = *fighter.fightActorData->propertyComponent;
  // Clearing first makes a second call replace the earlier base values instead of adding to them.
  component.ClearBasePropertyItem();
  for (const auto& [id, value] : properties) {
    component.AddPropertyValueById(id, value);
  }
  // Runs last, once the new values are in.
  component.Synchronize();
}

BattleMessage* MakeMessage(FightActor* sender, MessageSource source, CritMode critMode,
                           std::initializer_list<std::pair<int32_t, float>> changes) {
  BattleMessage* message = BattleMessage::CreateBattleMessage();
  message->SetSender(sender);
  message->messageSource = source;
  message->critMode = critMode;
  for (const auto& [type, value] : changes) {
    message->UpdateAddProperty(type, value);
  }
  return message;
}
