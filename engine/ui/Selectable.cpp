/*
 * Turns pointer events and the interactable switch into three flags, from which ApplyTint picks
 * one colour. Handlers change their flag first and then call it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::Awake() {
  if (!targetGraphic) {
    targetGraphic = gameObject().GetComponent<Graphic>();
  }
  ApplyTint();
}

void Selectable::OnDisable() {
  // Otherwise a control disabled while held would still count as pressed when enabled again.
  mPressed = false;
  mInside = false;
}

void Selectable::SetInteractable(bool interactable) {
  mInteractable = interactable;
  if (!interactable) {
    mPressed = false;
  }
  ApplyTint();
}

void Selectable::ApplyTint() {
  if (Graphic* graphic = targetGraphic.Get()) {
    // The first match wins: disabled, then pressed, then highlighted. mInside is tracked even
    // while not interactable, so enabling a control under the pointer highlights it at once.
    const Color tint = !mInteractable ? disabledColor
                       : mPressed     ? pressedColor
                       : mInside      ? highlightedColor
                                      : normalColor;
    graphic->color = tint;
  }
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
  if (mInteractable) {
    mPressed = true;
    ApplyTint();
  }
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
  mPressed = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData& /*data*/) {
  mInside = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData& /*data*/) {
  mInside = false;
  ApplyTint();
}

} // namespace Engine
