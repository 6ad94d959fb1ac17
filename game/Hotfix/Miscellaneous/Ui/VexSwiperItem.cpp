#include "game/Hotfix/Miscellaneous/Ui/VexSwiperItem.h"

#include "engine/core/Time.h"
#include "game/Hotfix/Miscellaneous/Ui/VexSwiper.h"

#include <algorithm>

void VexSwiperItem::MoveTo(int slot, Engine::Vector3 position, Engine::Vector3 scale) {
  positionIndex = slot;
  mStartPosition = transform().LocalPosition();
  mStartScale = transform().LocalScale();
  mTargetPosition = position;
  mTargetScale = scale;
  mElapsed = 0.0F;
  mMoving = true;
}

void VexSwiperItem::Update() {
  if (!mMoving) {
    return;
  }
  mElapsed += Engine::Time::UnscaledDeltaTime(); // the interface moves in a paused game too
  const float t = tweenTime > 0.0F ? std::clamp(mElapsed / tweenTime, 0.0F, 1.0F) : 1.0F;
  transform().SetLocalPosition(mStartPosition + (mTargetPosition - mStartPosition) * t);
  transform().SetLocalScale(mStartScale + (mTargetScale - mStartScale) * t);
  if (t >= 1.0F) {
    mMoving = false;
  }
}

void VexSwiperItem::OnPointerClick(const Engine::PointerEventData&) {
  if (VexSwiper* owner = swiper.Get(); owner != nullptr && !mMoving) {
    owner->SelectItem(itemIndex);
  }
}
