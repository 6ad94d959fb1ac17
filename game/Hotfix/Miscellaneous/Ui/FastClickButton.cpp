/*
 * Times a held pointer in two stages, first up to duration and then from one click to the next.
 */
#include "game/Hotfix/Miscellaneous/Ui/FastClickButton.h"

#include "engine/core/Time.h"

void FastClickButton::OnPointerDown(const Engine::PointerEventData&) {
  ResetPress();
  mPressing = true;
}

void FastClickButton::OnPointerUp(const Engine::PointerEventData&) {
  ResetPress();
}

void FastClickButton::OnPointerExit(const Engine::PointerEventData&) {
  ResetPress();
}

void FastClickButton::ResetPress() {
  mPressing = false;
  mHeldTime = 0.0F;
  mSinceRepeat = 0.0F;
}

void FastClickButton::Update() {
  if (!mPressing) {
    return;
  }
  const float delta = Engine::Time::UnscaledDeltaTime();
  if (mHeldTime <= duration) {
    mHeldTime += delta;
    return;
  }
  // mSinceRepeat starts at 0 after the hold stage, so the defaults give a first click after about
  // 1.2 seconds, and one frame raises at most one.
  if (mSinceRepeat >= interval) {
    mSinceRepeat = 0.0F;
    onClick.Invoke();
  } else {
    mSinceRepeat += delta;
  }
}
