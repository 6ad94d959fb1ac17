#pragma once
#include "game/Hotfix/GamePlay/Component/ActorComponent.h"

// The rhythm of the monster, minion and guard AIs: a check about every half second of game time,
// counted in their actors' updates.
class PeriodicAi : public ActorComponent {
public:
  static constexpr float checkInterval = 0.5F;

  void OnUpdate() override;
  virtual void OnAiCheck() = 0;

protected:
  float mCheckInterval = 0.0F; // game time since the last check
};
