#include "game/Hotfix/GameUi/LoadingUi/View/LoadingView.h"

#include "engine/core/Time.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace {

bool NearlyEqual(float a, float b) {
  return std::fabs(a - b) < 1e-6F;
}

} // namespace

void LoadingView::OnShow() {
  if (!loadingTextId.empty()) {
    SetLoadingText(Localization::GetText(loadingTextId));
  }
}

void LoadingView::SetTargetPercent(float percent) {
  mStartPercent = mCurrentPercent;
  mTargetPercent = percent;
  mElapsed = 0.0F;
  mMoving = true;
}

void LoadingView::SetProgressValue(float value) {
  WriteFill(value);
}

void LoadingView::SetLoadingText(const std::string& text) {
  if (Engine::Text* target = loadingText.Get()) {
    target->SetText(text);
  }
}

void LoadingView::WriteFill(float value) {
  mCurrentPercent = value;
  if (Engine::Image* image = progressImage.Get()) {
    image->SetFillAmount(value);
  }
}

void LoadingView::Update() {
  if (!mMoving) {
    return;
  }
  // Unscaled: a change of scene also runs while play is paused.
  mElapsed += Engine::Time::UnscaledDeltaTime();
  const float fraction = tweeningDuration > 0.0F ? std::clamp(mElapsed / tweeningDuration, 0.0F, 1.0F) : 1.0F;
  const bool arrived = NearlyEqual(fraction, 1.0F);
  WriteFill(arrived ? mTargetPercent : mStartPercent + (mTargetPercent - mStartPercent) * fraction);
  if (arrived) {
    mMoving = false;
    if (NearlyEqual(mCurrentPercent, 1.0F)) {
      OnLoadFinishedEvent.Invoke();
    }
  }
}
