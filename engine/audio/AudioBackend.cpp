/*
 * Keeps the table of playing voices and their clock, and passes each change on to the Device
 * functions that do the actual output. Play adds a voice, Advance moves the positions on and
 * removes voices that are over, and Stop is the one place where a voice leaves the table. Calls
 * with an unknown or ended id do nothing or give a neutral result.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

// Backends and voices draw from the same counter, so a voice id from one backend matches no voice
// of another.
uint64_t NextNumber() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

} // namespace

AudioBackend::AudioBackend() : mId(NextNumber()) {}

AudioBackend::VoiceId AudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) {
    return NoVoice;
  }
  const VoiceId id = NextNumber();
  Voice voice;
  voice.clip = std::move(clip);
  voice.volume = std::clamp(volume, 0.0F, 1.0F);
  voice.loop = loop;
  // The voice enters the table only if the device accepted it.
  if (!DeviceStart(id, voice)) {
    return NoVoice;
  }
  mVoices.emplace(id, std::move(voice));
  return id;
}

void AudioBackend::Stop(VoiceId voice) {
  auto found = mVoices.find(voice);
  if (found == mVoices.end()) {
    return;
  }
  // Comes before the erase, because the device is handed the voice itself.
  DeviceStop(found->first, found->second);
  mVoices.erase(found);
}

void AudioBackend::Pause(VoiceId voice) {
  auto found = mVoices.find(voice);
  // A repeated pause does not reach the device again.
  if (found != mVoices.end() && !found->second.paused) {
    found->second.paused = true;
    DevicePause(found->second);
  }
}

void AudioBackend::Resume(VoiceId voice) {
  auto found = mVoices.find(voice);
  if (found != mVoices.end() && found->second.paused) {
    found->second.paused = false;
    DeviceResume(found->second);
  }
}

void AudioBackend::SetVolume(VoiceId voice, float volume) {
  auto found = mVoices.find(voice);
  if (found != mVoices.end()) {
    found->second.volume = std::clamp(volume, 0.0F, 1.0F);
    DeviceVolume(found->second);
  }
}

bool AudioBackend::IsAlive(VoiceId voice) const {
  auto found = mVoices.find(voice);
  // A voice can be finished on the device while still waiting for Advance to remove it.
  return found != mVoices.end() && !DeviceFinished(found->first, found->second);
}

bool AudioBackend::IsPaused(VoiceId voice) const {
  auto found = mVoices.find(voice);
  return found != mVoices.end() && found->second.paused;
}

double AudioBackend::Position(VoiceId voice) const {
  auto found = mVoices.find(voice);
  if (found == mVoices.end()) {
    return 0.0;
  }
  // The clock may have run past the end of the clip.
  return std::min(found->second.position, double(found->second.clip->Length()));
}

void AudioBackend::Advance(double seconds) {
  // Stop erases from mVoices, so ended ids are collected first and stopped after the loop.
  std::vector<VoiceId> over;
  for (auto& [id, voice] : mVoices) {
    if (!voice.paused) {
      voice.position += std::max(seconds, 0.0);
    }
    const double length = voice.clip->Length();
    // Within half a sample of the end every sample has played (frame times do not add up exactly).
    const double halfSample = 0.5 / std::max(voice.clip->Frequency(), 1);
    if (voice.loop) {
      if (length > 0.0 && voice.position >= length) {
        // Keeps the overshoot: 2.6 s into a 2.5 s clip becomes 0.1 s.
        voice.position = std::fmod(voice.position, length);
      }
    } else if ((EndsByClock() && voice.position + halfSample >= length) || DeviceFinished(id, voice)) {
      // At 1000 Hz half a sample is 0.0005 s, so by the clock a one-second clip ends from 0.9995 s
      // on.
      over.push_back(id);
    }
  }
  for (VoiceId id : over) {
    Stop(id);
  }
}

void AudioBackend::StopAll() {
  std::vector<VoiceId> all;
  all.reserve(mVoices.size());
  for (const auto& entry : mVoices) {
    all.push_back(entry.first);
  }
  for (VoiceId id : all) {
    Stop(id);
  }
}

} // namespace Engine
