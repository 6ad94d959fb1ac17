/*
 * Passes requests from the player's modules to the hero, but only while one is set and has the
 * part the request needs; otherwise the call does nothing. Potions take the longest route,
 * becoming a battle message that the hero may accept or refuse.
 */
#include "game/Hotfix/GamePlay/Scene/HeroBridge.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"

void HeroBridge::ReceivePotion(int32_t propertyId, float amount) {
  if (hero == nullptr || hero->GetActorData() == nullptr) {
    return;
  }
  BattleMessage* message = BattleMessage::CreateBattleMessage();
  message->SetSender(hero);
  message->messageSource = MessageSource::Potion;
  message->critMode = CritMode::NoCrit;
  message->avoidable = true;
  // Potions name a property id; messages carry its type (the id without its value kind).
  message->UpdateAddProperty(propertyId / PropertyItemTable::IdStep * PropertyItemTable::IdStep, amount);
  // A refused message is given back here; an accepted one must not be, as the hero has taken it.
  if (!hero->OnReceiveBattleMessage(message)) {
    BattleMessage::Recycle(message);
  }
}

void HeroBridge::RecalculateProperty() {
  if (hero != nullptr && hero->heroData != nullptr) {
    hero->RecalculateProperty();
  }
}

void HeroBridge::UpdateAddSkill(int32_t skillId, int32_t level) {
  if (hero != nullptr && hero->skillComponent != nullptr) {
    hero->skillComponent->UpdateAddSkill(skillId, level);
  }
}

void HeroBridge::PlayEffect(std::string_view effectId) {
  if (hero != nullptr && hero->modelComponent != nullptr) {
    // The position is read once, at the moment of the call.
    GamePlayPresentation::PlayEffectById(effectId, hero->modelComponent->GetPosition());
  }
}
