/*
 * Counts the time of a held press and raises its event when duration is passed; mRaised then
 * blocks repeats until the next pointer-down clears it.
 */
#include "game/Hotfix/Miscellaneous/Ui/LongPressButton.h"

#include "engine/core/Time.h"

void LongPressButton::OnPointerDown(const Engine::PointerEventData&) {
  mPressing = true;
  mRaised = false;
  mHeldTime = 0.0F;
}

void LongPressButton::EndPress() {
  mPressing = false;
  mHeldTime = 0.0F;
}

void LongPressButton::Update() {
  if (!mPressing || mRaised) {
    return;
  }
  mHeldTime += Engine::Time::UnscaledDeltaTime();
  if (mHeldTime > duration) {
    mRaised = true;
    onLongPress.Invoke();
  }
}
