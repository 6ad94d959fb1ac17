/*
 * Moves one notice across the line and reports to its owner when done. Begin resets the state and
 * places the text off screen; the first Update measures it and starts a run, and later ones step
 * the tween until the runs are used up. Finish hands the object back, and Begin may then be called
 * on it again.
 */
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageView.h"

void ScrollMessageItemView::Begin(ScrollMessageView& owner, ScrollMessageItemData data, float lineWidth) {
  mOwner = &owner;
  mData = std::move(data);
  mCount = 0;
  mStartX = lineWidth;
  mRun.Stop();
  mMeasured = false;
  gameObject().SetActive(true);
  if (Engine::Text* text = messageText.Get()) {
    text->SetText(mData.message);
  }
  SetX(lineWidth); // off screen until the run starts
}

float ScrollMessageItemView::MessageWidth() const {
  const Engine::Text* text = messageText.Get();
  return text != nullptr ? text->PreferredWidth() : 0.0F;
}

float ScrollMessageItemView::X() const {
  const Engine::RectTransform* rect = gameObject().GetRectTransform();
  return rect != nullptr ? rect->AnchoredPosition().x : 0.0F;
}

void ScrollMessageItemView::SetX(float x) {
  if (Engine::RectTransform* rect = gameObject().GetRectTransform()) {
    rect->SetAnchoredPosition({x, 0.0F});
  }
}

void ScrollMessageItemView::StartRun() {
  const float width = MessageWidth();
  if (Engine::RectTransform* rect = gameObject().GetRectTransform()) {
    rect->SetSize({width, rect->Size().y}); // the notice is as long as its text
  }
  const ScrollMessageView* owner = mOwner.Get();
  const float speed = owner != nullptr && owner->scrollSpeed > 0.0F ? owner->scrollSpeed : 100.0F;
  // The path is the line's width plus the text's, at constant speed: 1920 and 480 at speed 100
  // give 2400 / 100 = 24 seconds.
  mRun.Start(mStartX, -width, (width + mStartX) / speed);
  SetX(mStartX);
}

void ScrollMessageItemView::Update() {
  if (!mMeasured) {
    // The frame after Begin: the text has been laid out, its width is known.
    mMeasured = true;
    StartRun();
    return;
  }
  if (!mRun.IsRunning()) {
    return;
  }
  SetX(mRun.Step(Engine::Time::UnscaledDeltaTime()));
  if (mRun.IsRunning()) {
    return;
  }
  ++mCount;
  // Counted after the run, so a count of 0 still gives one run.
  if (mCount < mData.count) {
    StartRun();
  } else {
    Finish();
  }
}

void ScrollMessageItemView::StopMessage() {
  // An inactive item has already finished; reporting again would recycle it twice.
  if (gameObject().ActiveSelf()) {
    Finish();
  }
}

void ScrollMessageItemView::Finish() {
  mRun.Stop();
  gameObject().SetActive(false);
  if (ScrollMessageView* owner = mOwner.Get()) {
    // Must come last: the owner may call Begin on this same object during the call, and anything
    // after it would disturb the new notice.
    owner->OnMessageFinished(this);
  }
}
