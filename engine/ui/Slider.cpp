/*
 * Holds a value within a range and shows it by moving the anchors of a fill and a handle object.
 * Pointer input becomes a share of the slider's rectangle, then a value through SetNormalizedValue
 * and SetValue, which notifies listeners only on a change. UpdateVisuals goes the other way, from
 * value to share to anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::Awake() {
  Selectable::Awake();
  // Brings the starting value into the range without an event: 0 becomes 5 when the minimum is 5.
  mValue = Clamp(mValue);
  UpdateVisuals();
}

float Slider::Clamp(float value) const {
  // The bounds may be given in either order, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  // Compared after clamping and rounding, so with whole numbers a drag from 3 to 3.4 raises no
  // event.
  if (clamped == mValue) {
    return;
  }
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
  mValue = Clamp(value);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. Swapped bounds still work: from 10 to 0, a value of 7.5
  // gives 0.25.
  return maxValue == minValue ? 0.0F : (mValue - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0F, 1.0F));
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  // Writes only the slider's own axis, leaving the anchors across it as they were set up.
  auto set = [](Vector2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; };
  if (GameObject* fill = fillRect.Get(); fill != nullptr && fill->GetRectTransform() != nullptr) {
    RectTransform& rect = *fill->GetRectTransform();
    Vector2 lo = rect.AnchorMin();
    Vector2 hi = rect.AnchorMax();
    set(lo, axis, reversed ? 1.0F - t : 0.0F);
    set(hi, axis, reversed ? 1.0F : t);
    rect.SetAnchorMin(lo);
    rect.SetAnchorMax(hi);
  }
  if (GameObject* handle = handleRect.Get(); handle != nullptr && handle->GetRectTransform() != nullptr) {
    RectTransform& rect = *handle->GetRectTransform();
    Vector2 lo = rect.AnchorMin();
    Vector2 hi = rect.AnchorMax();
    // Reversed directions measure from the far end: at 0.3 the handle sits at 0.7 and the fill
    // spans 0.7 to 1.
    const float at = reversed ? 1.0F - t : t;
    set(lo, axis, at);
    set(hi, axis, at);
    rect.SetAnchorMin(lo);
    rect.SetAnchorMax(hi);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  RectTransform* rect = gameObject().GetRectTransform();
  if (canvas == nullptr || rect == nullptr) {
    return;
  }
  const Vector2 local = canvas->ScreenToLocal(*rect, data.position);
  const Rect r = rect->GetRect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  // The rectangle's own origin is subtracted first: with x from -100 to 100, a local x of 50 gives
  // 0.75, or 0.25 for right to left. Points past the ends are clamped by SetNormalizedValue.
  float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0.0F)
                     : (r.width > 0 ? (local.x - r.x) / r.width : 0.0F);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) {
    t = 1.0F - t;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) {
    SetFromPointer(data);
  }
}

void Slider::OnDrag(const PointerEventData& data) {
  // Checked on each drag event, so a slider switched off in mid-drag stops following the pointer.
  if (IsInteractable()) {
    SetFromPointer(data);
  }
}

} // namespace Engine
