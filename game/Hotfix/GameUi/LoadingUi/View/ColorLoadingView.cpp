/*
 * Fades a cover by running a percent between 0 and 1 and mixing two colours with it. The public
 * fades all go through StartFade, which writes the first colour at once; Update then steps the
 * percent each frame and calls the completion callback when the tween stops. A view holds one fade
 * and one callback at a time, so starting a fade replaces both.
 */
#include "game/Hotfix/GameUi/LoadingUi/View/ColorLoadingView.h"

#include "engine/core/Time.h"

#include <utility>

void ColorLoadingView::Open(std::function<void()> onComplete) {
  StartFade(1.0F, 0.0F, std::move(onComplete));
}

void ColorLoadingView::Close(std::function<void()> onComplete) {
  StartFade(0.0F, 1.0F, std::move(onComplete));
}

void ColorLoadingView::OpenCustom(float time, std::function<void()> onComplete) {
  // The time stays in tweenTime, so later plain Open and Close calls use it too.
  tweenTime = time;
  Open(std::move(onComplete));
}

void ColorLoadingView::CloseCustom(float time, std::function<void()> onComplete) {
  tweenTime = time;
  Close(std::move(onComplete));
}

void ColorLoadingView::OpenRemoveView() {
  Engine::Handle<ColorLoadingView> self = this;
  Open([self] {
    if (ColorLoadingView* view = self.Get()) {
      view->RemoveSelf();
    }
  });
}

void ColorLoadingView::Reset() {
  mFade.Stop();
  mOnComplete = nullptr;
  WriteColor(0.0F);
}

void ColorLoadingView::StartFade(float from, float to, std::function<void()> onComplete) {
  mFade.Start(from, to, tweenTime);
  mOnComplete = std::move(onComplete);
  WriteColor(from);
}

Engine::Color ColorLoadingView::CurrentColor() const {
  const Engine::Image* image = background.Get();
  return image != nullptr ? image->color : Engine::Color::Clear();
}

void ColorLoadingView::WriteColor(float percent) {
  if (Engine::Image* image = background.Get()) {
    // Each channel is source + (target - source) * percent: at 0.25 the alpha is 0 + (1 - 0) *
    // 0.25 = 0.25, while red, green and blue stay 0.
    image->color = {mSourceColor.r + (mTargetColor.r - mSourceColor.r) * percent,
                    mSourceColor.g + (mTargetColor.g - mSourceColor.g) * percent,
                    mSourceColor.b + (mTargetColor.b - mSourceColor.b) * percent,
                    mSourceColor.a + (mTargetColor.a - mSourceColor.a) * percent};
  }
}

void ColorLoadingView::Update() {
  if (!mFade.IsRunning()) {
    return;
  }
  WriteColor(mFade.Step(Engine::Time::UnscaledDeltaTime()));
  if (!mFade.IsRunning()) {
    // Taken out first: the callback may start another fade or remove the view.
    std::function<void()> done = std::move(mOnComplete);
    // A moved-from std::function has no specified value, so it is emptied here; doing it after the
    // call would wipe the callback of a fade started inside it.
    mOnComplete = nullptr;
    if (done) {
      done();
    }
  }
}
