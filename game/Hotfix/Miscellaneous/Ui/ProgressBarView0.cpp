/*
 * Eases an image's fill towards a target with a tween that Update steps on unscaled time.
 */
#include "game/Hotfix/Miscellaneous/Ui/ProgressBarView0.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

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
  mTargetPercent = p;
  // Starts from the fill now drawn, so a call in mid-move does not jump: at 0.3, a new target of
  // 0.8 runs from 0.3.
  mMove.Start(FillAmount(), p, tweenTime);
}

void ProgressBarView0::SetPercentImmediate(float p) {
  // A tween left running would overwrite the new fill on the next Update.
  mMove.Stop();
  mTargetPercent = p;
  WriteFill(p);
}

void ProgressBarView0::Update() {
  if (mMove.IsRunning()) {
    WriteFill(mMove.Step(Engine::Time::UnscaledDeltaTime()));
  }
}
