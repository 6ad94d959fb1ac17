/*
 * Turns a press on the stick into a direction and a knob position. OnPointerDown records the
 * pointer and, for a floating stick, moves the background first; Point then measures from the
 * base's centre. Update repeats this for the held pointer, and release or disabling resets
 * everything.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Engine {

RectTransform* Joystick::BaseRect() {
  GameObject* base = background.Get();
  return base != nullptr && base->GetRectTransform() != nullptr ? base->GetRectTransform()
                                                                : gameObject().GetRectTransform();
}

void Joystick::Point(Vector2 screen) {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  RectTransform* rect = BaseRect();
  if (canvas == nullptr || rect == nullptr) {
    return;
  }
  const Rect r = rect->GetRect();
  // Each axis is divided by its own radius. On a 200 by 200 base, a pointer 150 right of the
  // centre gives 1.5, cut to length 1, and the knob moves 100 times handleRange.
  const Vector2 radius{r.width * 0.5F, r.height * 0.5F};
  if (radius.x <= 0.0F || radius.y <= 0.0F) {
    return;
  }
  const Vector2 local = canvas->ScreenToLocal(*rect, screen) - r.Center();
  Vector2 direction{local.x / radius.x, local.y / radius.y};
  const float length = direction.Length();
  if (length > 1.0F) {
    direction = direction / length;
  }
  // The dead zone affects only the direction read by callers; the knob is placed from the uncut
  // value and still follows small movements.
  mDirection = direction.Length() < deadZone ? Vector2{} : direction;
  PlaceHandle(Vector2::Scale(direction, radius) * handleRange);
}

void Joystick::PlaceHandle(Vector2 offset) {
  if (GameObject* knob = handle.Get(); knob != nullptr && knob->GetRectTransform() != nullptr) {
    knob->GetRectTransform()->SetAnchoredPosition(offset);
  }
}

void Joystick::OnPointerDown(const PointerEventData& data) {
  mHeld = true;
  mPointerId = data.pointerId;
  GameObject* base = background.Get();
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (joystickType == JoystickType::Floating && base != nullptr && base->GetRectTransform() != nullptr &&
      canvas != nullptr && gameObject().GetRectTransform() != nullptr) {
    // The base's centre goes under the press: its position moves by the press's offset from it.
    RectTransform& baseRect = *base->GetRectTransform();
    // The rest position is saved once per move, so a second press before the release cannot
    // overwrite it with the moved position.
    if (!mMoved) {
      mBackgroundHome = baseRect.AnchoredPosition();
      mMoved = true;
    }
    const Vector2 offset = canvas->ScreenToLocal(baseRect, data.position) - baseRect.GetRect().Center();
    baseRect.SetAnchoredPosition(baseRect.AnchoredPosition() + offset);
  }
  Point(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
  if (mHeld) {
    Point(data.position);
  }
}

void Joystick::Update() {
  if (mHeld && EventSystem::IsPointerPressing(mPointerId)) {
    Point(EventSystem::PointerPosition(mPointerId));
  }
}

void Joystick::OnPointerUp(const PointerEventData& /*data*/) {
  mHeld = false;
  mDirection = {};
  PlaceHandle({});
  GameObject* base = background.Get();
  if (mMoved && base != nullptr && base->GetRectTransform() != nullptr) {
    base->GetRectTransform()->SetAnchoredPosition(mBackgroundHome);
  }
  mMoved = false;
}

void Joystick::OnDisable() {
  // The release handler ignores its data, so an empty event is enough to centre the knob and put
  // the background back.
  OnPointerUp({});
}

} // namespace Engine
