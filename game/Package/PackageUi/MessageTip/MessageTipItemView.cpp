/*
 * Ages one tip and slides it upward. ResetState makes a tip fresh, the view calls MoveUp as newer
 * ones arrive, and Update advances both the move and the age. When the lifetime is reached the tip
 * hides itself first and then reports to its owner, which takes it out of its list and recycles
 * it.
 */
#include "game/Package/PackageUi/MessageTip/MessageTipItemView.h"

#include "engine/anim/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

#include <algorithm>

void MessageTipItemView::SetText(const std::string& text) {
  Engine::Text* label = contentText.Get();
  if (label == nullptr) {
    return; // a template without a text shows an empty backing
  }
  label->SetText(text);
  Engine::GameObject* content = contentRect.Get();
  Engine::RectTransform* rect = content != nullptr ? content->GetRectTransform() : nullptr;
  if (rect != nullptr) {
    // The width is kept; a text 24 high with padding 18 gives 24 + 36 = 60.
    rect->SetSizeDelta({rect->SizeDelta().x, label->PreferredHeight() + 2.0F * padding});
  }
}

void MessageTipItemView::ResetState() {
  mAge = 0.0F;
  mShowing = true;
  mMoving = false;
  mEndY = 0.0F;
  mMoveFromY = 0.0F;
  mMoveElapsed = 0.0F;
  if (Engine::RectTransform* rect = gameObject().GetRectTransform()) {
    rect->SetAnchoredPosition({0.0F, 0.0F});
  } else {
    gameObject().transform().SetLocalPosition({0.0F, 0.0F, 0.0F});
  }
  gameObject().SetActive(true);
}

void MessageTipItemView::MoveUp(float distance) {
  if (!mShowing) {
    mEndY = CurrentY();
  }
  // Moves add up on the end height, not on the current one: interrupted at 40 on the way to 60, a
  // further 60 aims at 120, starting from 40 with a full new duration.
  mEndY += distance;
  mMoveFromY = CurrentY();
  mMoveElapsed = 0.0F;
  mMoving = true;
}

void MessageTipItemView::Vanish() {
  mShowing = false;
  mMoving = false;
  gameObject().SetActive(false);
}

float MessageTipItemView::ContentHeight() const {
  const Engine::GameObject* content = contentRect.Get();
  const Engine::RectTransform* rect = content != nullptr ? content->GetRectTransform() : nullptr;
  return rect != nullptr ? rect->GetRect().height : 0.0F;
}

void MessageTipItemView::Update() {
  if (!mShowing) {
    return;
  }
  const float delta = Engine::Time::DeltaTime();
  if (mMoving) {
    mMoveElapsed += delta;
    const float t = std::min(1.0F, mMoveElapsed / MoveDuration);
    // The last step sets the end height itself, so the easing leaves no rounding error behind.
    SetY(t >= 1.0F ? mEndY
                   : mMoveFromY + (mEndY - mMoveFromY) * Engine::Ease(Engine::EaseType::EaseOutCubic, t));
    mMoving = t < 1.0F;
  }
  mAge += delta;
  // A tip can expire in the middle of a move; Vanish then drops the move.
  if (mAge >= lifeTime) {
    Vanish();
    if (MessageTipView* view = owner.Get()) {
      view->OnTipVanished(*this);
    }
  }
}

void MessageTipItemView::SetY(float y) {
  if (Engine::RectTransform* rect = gameObject().GetRectTransform()) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
}

float MessageTipItemView::CurrentY() const {
  const Engine::RectTransform* rect = gameObject().GetRectTransform();
  return rect != nullptr ? rect->AnchoredPosition().y : 0.0F;
}
