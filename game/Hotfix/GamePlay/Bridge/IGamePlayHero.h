#pragma once

#include <cstdint>
#include <string_view>

// What the player-feature modules need of the hero, through GamePlayBridge. The hero
// implements it and registers itself with GamePlayBridge::SetHero when it enters play.
class IGamePlayHero {
public:
  // Sends the hero a battle message from itself (source Potion, no critical hit, avoidable)
  // that adds `amount` to the property `propertyId`, and receives it at once.
  virtual void ReceivePotion(int32_t propertyId, float amount) = 0;
  // Rebuilds the hero's properties (level, upgrades); life and magic keep their values.
  virtual void RecalculateProperty() = 0;
  // Gives the hero's skill component that skill at that level (UpdateAddSkill).
  virtual void UpdateAddSkill(int32_t skillId, int32_t level) = 0;
  // Plays an effect of the Effect table at the hero's position.
  virtual void PlayEffect(std::string_view effectId) = 0;

protected:
  IGamePlayHero() = default;
  ~IGamePlayHero() = default;
  IGamePlayHero(const IGamePlayHero&) = default;
  IGamePlayHero& operator=(const IGamePlayHero&) = default;
};
