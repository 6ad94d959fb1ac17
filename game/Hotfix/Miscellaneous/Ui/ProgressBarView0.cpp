#include "game/Hotfix/Miscellaneous/Ui/ProgressBarView0.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

void ProgressBarView0::Awake() {
  if (!fillImage) {
    fillImage = gameObject().GetComponent<Engine::Image>();
  }
  mTargetPercent = FillAmount();
}

float ProgressBarView0::FillAmount() const {
  const Engine::Image* image = fillImage.Get();
  return image != nullptr ? image->FillAmount() : 0.0F;
}

void ProgressBarView0::WriteFill(float amount) {
  if (Engine::Image* image = fillImage.Get()) {
    image->SetFillAmount(amount);
  }
}

void ProgressBarView0::SetPercent(float p) {
  mStartPercent = FillAmount();
  mTargetPercent = p;
  mElapsed = 0.0F;
  mMoving = true;
  if (tweenTime <= 0.0F) {
    mMoving = false;
    WriteFill(p);
  }
}

void ProgressBarView0::SetPercentImmediate(float p) {
  mMoving = false;
  mTargetPercent = p;
  WriteFill(p);
}

void ProgressBarView0::Update() {
  if (!mMoving) {
    return;
  }
  mElapsed += Engine::Time::UnscaledDeltaTime();
  const float t = std::clamp(mElapsed / tweenTime, 0.0F, 1.0F);
  WriteFill(t >= 1.0F ? mTargetPercent : mStartPercent + (mTargetPercent - mStartPercent) * t);
  if (t >= 1.0F) {
    mMoving = false;
  }
}
