/*
 * Runs one logo's timer: Play starts the count along with sound and animation, and Update adds
 * frame time until the limit, then swaps started for finished.
 */
#include "game/Package/PackageUi/LogoUi/LogoItemView.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

void LogoItemView::Play() {
  mStarted = true;
  if (Engine::AudioSource* source = audioSource.Get()) {
    source->Play();
  }
  if (Engine::Animator* playing = animator.Get()) {
    playing->Play(playStateName);
  }
}

void LogoItemView::Reset() {
  mCurrentTime = 0.0F;
  mFinished = false;
}

void LogoItemView::Update() {
  if (!mStarted) {
    return;
  }
  mCurrentTime += Engine::Time::DeltaTime();
  if (mCurrentTime >= time) {
    // A last frame that overshoots, say to 2.01 of 2 seconds, reads as 2.
    mCurrentTime = time;
    mStarted = false;
    mFinished = true;
  }
}
