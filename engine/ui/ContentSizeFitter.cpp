/*
 * Sets one axis of the rect at a time and carries the other over unchanged. An axis is left alone
 * if it is unconstrained or the object lacks a Text or rect transform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

void ContentSizeFitter::SetLayoutHorizontal() {
  Text* text = gameObject().GetComponent<Text>();
  RectTransform* rect = gameObject().GetRectTransform();
  if (text != nullptr && rect != nullptr && horizontalFit == FitMode::PreferredSize) {
    rect->SetSize({text->PreferredWidth(), rect->Size().y});
  }
}

void ContentSizeFitter::SetLayoutVertical() {
  Text* text = gameObject().GetComponent<Text>();
  RectTransform* rect = gameObject().GetRectTransform();
  if (text != nullptr && rect != nullptr && verticalFit == FitMode::PreferredSize) {
    rect->SetSize({rect->Size().x, text->PreferredHeight()});
  }
}

// Width goes first, so the preferred height is asked for when the new width is already on the
// rect.
void ContentSizeFitter::LateUpdate() {
  SetLayoutHorizontal();
  SetLayoutVertical();
}

} // namespace Engine
