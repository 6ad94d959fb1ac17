/*
 * Blends a card from where it stands to a slot given by the carousel, and passes clicks back as a
 * selection.
 */
#include "game/Hotfix/Miscellaneous/Ui/VexSwiperItem.h"

#include "engine/core/Time.h"
#include "game/Hotfix/Miscellaneous/Ui/VexSwiper.h"

void VexSwiperItem::MoveTo(int slot, Engine::Vector3 position, Engine::Vector3 scale) {
  // Set before the card arrives, so a turn begun in mid-move counts from destination slots, while
  // the blend starts at the present position and scale.
  positionIndex = slot;
  mStartPosition = transform().LocalPosition();
  mStartScale = transform().LocalScale();
  mTargetPosition = position;
  mTargetScale = scale;
  mMove.Start(0.0F, 1.0F, tweenTime);
}

void VexSwiperItem::Update() {
  if (!mMove.IsRunning()) {
    return;
  }
  const float t = mMove.Step(Engine::Time::UnscaledDeltaTime()); // the interface moves in a paused game too
  transform().SetLocalPosition(mStartPosition + (mTargetPosition - mStartPosition) * t);
  transform().SetLocalScale(mStartScale + (mTargetScale - mStartScale) * t);
}

void VexSwiperItem::OnPointerClick(const Engine::PointerEventData&) {
  if (VexSwiper* owner = swiper.Get(); owner != nullptr && !IsMoving()) {
    owner->SelectItem(itemIndex);
  }
}
