/*
 * Keeps a stored on/off value and the active state of its check object in step, and reports
 * changes to listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (GameObject* check = graphic.Get()) {
    check->SetActive(mIsOn);
  }
}

void Toggle::SetIsOn(bool on) {
  if (on == mIsOn) {
    return;
  }
  SetIsOnWithoutNotify(on);
  // Raised last, so listeners already see the new value in IsOn.
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  mIsOn = on;
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
  if (IsInteractable() && IsActiveAndEnabled()) {
    SetIsOn(!mIsOn);
  }
}

} // namespace Engine
