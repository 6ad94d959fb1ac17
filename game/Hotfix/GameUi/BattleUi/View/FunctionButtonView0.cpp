/*
 * Stores the switch state and shows the matching one of two objects, skipping an unbound handle.
 */
#include "game/Hotfix/GameUi/BattleUi/View/FunctionButtonView0.h"

void FunctionButtonView0::SetState(bool on) {
  mOn = on;
  if (Engine::GameObject* normal = normalState.Get()) {
    normal->SetActive(!on);
  }
  if (Engine::GameObject* highlight = highlightState.Get()) {
    highlight->SetActive(on);
  }
}
