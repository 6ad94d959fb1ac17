/*
 * Relays one animator's events to three replaceable callbacks. SetAnimator registers a listener
 * that sorts the events by channel into the On methods, and each of these calls its callback if
 * one is set.
 */
#include "game/Hotfix/GamePlay/Model/AnimationEventListener.h"

#include "engine/anim/Animator.h"

void AnimationEventListener::SetAnimator(Engine::Animator* animator) {
  // The old registration goes before the handle is overwritten, since its id means something only
  // to that animator.
  if (Engine::Animator* old = mAnimator.Get(); old != nullptr && mListenerId != 0) {
    old->RemoveListener(mListenerId);
  }
  mAnimator = animator;
  mListenerId = 0;
  if (animator == nullptr) {
    return;
  }
  mListenerId =
      animator->AddEventListener([this](Engine::AnimationEventChannel channel, const std::string& parameter) {
        switch (channel) {
        case Engine::AnimationEventChannel::Frame: OnFrame(parameter); break;
        case Engine::AnimationEventChannel::Complete: OnAnimationComplete(parameter); break;
        case Engine::AnimationEventChannel::End: OnAnimationEnd(parameter); break;
        }
      });
}

void AnimationEventListener::OnFrame(const std::string& parameter) {
  if (OnFrameEvent) {
    OnFrameEvent(parameter);
  }
}

void AnimationEventListener::OnAnimationComplete(const std::string& parameter) {
  if (OnCompleteEvent) {
    OnCompleteEvent(parameter);
  }
}

void AnimationEventListener::OnAnimationEnd(const std::string& parameter) {
  if (OnEndEvent) {
    OnEndEvent(parameter);
  }
}

void AnimationEventListener::ClearCallbacks() {
  OnFrameEvent = nullptr;
  OnCompleteEvent = nullptr;
  OnEndEvent = nullptr;
}

void AnimationEventListener::OnDestroy() {
  // The registered lambda holds this object's raw pointer, so it must leave the animator before
  // the component is gone.
  SetAnimator(nullptr);
  ClearCallbacks();
}
