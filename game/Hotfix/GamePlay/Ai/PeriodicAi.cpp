/*
 * Sums frame time while active; the update after reaching checkInterval runs OnAiCheck instead.
 */
#include "game/Hotfix/GamePlay/Ai/PeriodicAi.h"

#include "engine/core/Time.h"

void PeriodicAi::OnUpdate() {
  if (!IsActive()) {
    return;
  }
  if (mCheckInterval < checkInterval) {
    mCheckInterval += Engine::Time::DeltaTime();
    return;
  }
  mCheckInterval = 0.0F;
  OnAiCheck();
}
