/*
 * Shows one object and hides the other; the state is recorded even when neither is set.
 */
#include "game/Hotfix/Miscellaneous/Ui/SwitchButtonView0.h"

void SwitchButtonView0::SetOpenState(bool open) {
  mOpen = open;
  if (Engine::GameObject* object = openState.Get()) {
    object->SetActive(open);
  }
  if (Engine::GameObject* object = closeState.Get()) {
    object->SetActive(!open);
  }
}
