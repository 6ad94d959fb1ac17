/*
 * Spaces out a fighter's floating texts and hands them to one presenter shared by all components.
 * A text that arrives while nothing is showing goes out at once; later ones join a queue that
 * OnUpdate drains one by one as the interval runs out. mShowing stays true until an interval ends
 * with nothing waiting, so it marks the pause after a text as well as the text itself.
 */
#include "game/Hotfix/GamePlay/Component/EffectTextComponent.h"

#include "engine/core/Time.h"

namespace {
EffectTextPresenter*& Presenter() {
  static EffectTextPresenter* presenter = nullptr;
  return presenter;
}
} // namespace

void EffectTextComponent::SetPresenter(EffectTextPresenter* presenter) {
  Presenter() = presenter;
}

EffectTextPresenter* EffectTextComponent::GetPresenter() {
  return Presenter();
}

void EffectTextComponent::ShowGreenText0(std::string_view text, EffectTextAnimation animation) {
  ShowEffectText("GreenEffectText0", text, animation);
}

void EffectTextComponent::ShowBlueText0(std::string_view text, EffectTextAnimation animation) {
  ShowEffectText("BlueEffectText0", text, animation);
}

void EffectTextComponent::ShowOrangeText0(std::string_view text, EffectTextAnimation animation) {
  ShowEffectText("OrangeEffectText0", text, animation);
}

void EffectTextComponent::ShowRedText0(std::string_view text, EffectTextAnimation animation) {
  ShowEffectText("RedEffectText0", text, animation);
}

void EffectTextComponent::ShowEffectText(std::string_view id, std::string_view text,
                                         EffectTextAnimation animation) {
  // A text arriving within the pause after the last one waits too, even when the queue is empty.
  if (mShowing) {
    // The shown front is dropped once it is half the queue, so a queue that keeps getting texts
    // while it shows others reuses its room instead of growing for ever.
    if (mQueueHead == mQueue.size()) {
      mQueue.clear();
      mQueueHead = 0;
    } else if (mQueueHead * 2 >= mQueue.size()) {
      mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(mQueueHead));
      mQueueHead = 0;
    }
    EffectTextItemData& data = mQueue.emplace_back();
    data.id = id;
    data.text.assign(text);
    data.effectTextAnimation = animation;
    return;
  }
  mShowing = true;
  mInterval = 0.0F;
  mCurrent.id = id;
  mCurrent.text.assign(text);
  mCurrent.effectTextAnimation = animation;
  Show(mCurrent);
}

void EffectTextComponent::OnUpdate() {
  if (!mShowing) {
    return;
  }
  // The update that ends an interval adds no time of its own, so the next text gets a full
  // ShowInterval.
  if (mInterval >= ShowInterval) {
    mInterval = 0.0F;
    if (mQueueHead < mQueue.size()) {
      // The head moves on but the entry stays in the vector; ShowEffectText drops the used front
      // later.
      Show(mQueue[mQueueHead++]);
    } else {
      mShowing = false;
    }
    return;
  }
  mInterval += Engine::Time::DeltaTime();
}

void EffectTextComponent::OnDestroy() {
  mQueue.clear();
  mQueueHead = 0;
  mShowing = false;
}

void EffectTextComponent::Show(const EffectTextItemData& data) {
  // Without a presenter the text is dropped, yet the queue keeps its pace.
  if (EffectTextPresenter* presenter = Presenter(); presenter != nullptr && mActor != nullptr) {
    presenter->ShowText(*mActor, data);
  }
}
