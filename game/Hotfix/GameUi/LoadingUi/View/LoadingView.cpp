/*
 * Moves a progress fill toward a target over several frames and reports arrival at 1.
 * SetTargetPercent starts the move, Update steps it, and WriteFill keeps the number and the image
 * in step.
 */
#include "game/Hotfix/GameUi/LoadingUi/View/LoadingView.h"

#include "engine/core/Time.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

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
  // Starting from the value shown now lets the target change mid-move without a jump.
  mMove.Start(mCurrentPercent, percent, tweeningDuration);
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
  if (!mMove.IsRunning()) {
    return;
  }
  // Unscaled: a change of scene also runs while play is paused.
  WriteFill(mMove.Step(Engine::Time::UnscaledDeltaTime()));
  // A move that ends at 0.9 reports nothing; the tolerance absorbs float rounding around 1.
  if (!mMove.IsRunning() && NearlyEqual(mCurrentPercent, 1.0F)) {
    OnLoadFinishedEvent.Invoke();
  }
}
