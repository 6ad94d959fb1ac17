/*
 * Switches one value between its two state objects, tolerating either being absent.
 */
#include "game/Hotfix/GameUi/UpgradeUi/View/UpgradeValueItemView.h"

void UpgradeValueItemView::ShowState(bool max) {
  if (Engine::GameObject* normal = normalState.Get()) {
    normal->SetActive(!max);
  }
  if (Engine::GameObject* top = maxState.Get()) {
    top->SetActive(max);
  }
}
