/*
 * Drives at most one voice on the current backend, known here only by its id. Play ends the
 * previous voice before it starts another, and switching off or destroying the component ends it
 * too. A voice that ran out leaves its id in mVoice; the backend then reports it as not alive.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip != mClip) {
    Stop();
    mClip = std::move(clip);
  }
}

void AudioSource::SetVolume(float volume) {
  // Infinity counts as 0 here, not as 1, and NaN would pass through the clamp unchanged.
  mVolume = std::isfinite(volume) ? std::clamp(volume, 0.0F, 1.0F) : 0.0F;
  AudioSystem::Backend().SetVolume(mVoice, mVolume);
}

void AudioSource::Play() {
  Stop();
  if (!mClip || !IsActiveAndEnabled()) {
    return;
  }
  // The voice clocks move only through the main loop's hook, so it must be in place.
  AudioSystem::EnsureAttached();
  mVoice = AudioSystem::Backend().Play(mClip, mVolume, mLoop);
}

void AudioSource::Stop() {
  if (mVoice != AudioBackend::NoVoice) {
    AudioSystem::Backend().Stop(mVoice);
    mVoice = AudioBackend::NoVoice;
  }
}

void AudioSource::Pause() {
  AudioSystem::Backend().Pause(mVoice);
}

void AudioSource::UnPause() {
  AudioSystem::Backend().Resume(mVoice);
}

bool AudioSource::IsPlaying() const {
  const AudioBackend& backend = AudioSystem::Backend();
  return backend.IsAlive(mVoice) && !backend.IsPaused(mVoice);
}

bool AudioSource::IsPaused() const {
  const AudioBackend& backend = AudioSystem::Backend();
  return backend.IsAlive(mVoice) && backend.IsPaused(mVoice);
}

float AudioSource::Time() const {
  return float(AudioSystem::Backend().Position(mVoice));
}

void AudioSource::OnEnable() {
  if (playOnAwake && mClip) {
    Play();
  }
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

} // namespace Engine
