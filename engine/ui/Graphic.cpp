/*
 * Makes sure a graphic has a rect transform, adding one on waking or first use if it is missing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Engine {

RectTransform& Graphic::rectTransform() {
  RectTransform* rect = gameObject().GetRectTransform();
  return rect != nullptr ? *rect : gameObject().AddRectTransform();
}

void Graphic::Awake() {
  rectTransform();
}

} // namespace Engine
