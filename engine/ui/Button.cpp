/*
 * Passes a pointer click on to onClick, unless the button is disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
  if (IsInteractable() && IsActiveAndEnabled()) {
    onClick.Invoke();
  }
}

} // namespace Engine
