#pragma once
#include "engine/core/Component.h"
#include "game/Hotfix/GamePlay/Bridge/IGamePlayHero.h"

class Hero;

// The hero as the player's modules reach it through GamePlayBridge: an engine object (so the bridge
// can tell when it is gone) that forwards to the game mode's hero.
class HeroBridge : public Engine::Component, public IGamePlayHero {
public:
  Hero* hero = nullptr; // set and cleared by the game mode, which owns the hero

  void ReceivePotion(int32_t propertyId, float amount) override;
  void RecalculateProperty() override;
  void UpdateAddSkill(int32_t skillId, int32_t level) override;
  void PlayEffect(std::string_view effectId) override;

  std::string TypeName() const override { return "HeroBridge"; }
};
