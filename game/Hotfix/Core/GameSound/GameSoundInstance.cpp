#include "game/Hotfix/Core/GameSound/GameSoundInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Hotfix/Core/GameSound/GameSoundClipLoader.h"
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"

#include <algorithm>

namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.0F, 1.0F);
}

} // namespace

void GameSoundInstance::Awake() {
  auto* source = gameObject().AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  source->SetLoop(false);
  mAudioSource = source;
}

void GameSoundInstance::Update() {
  Engine::AudioSource* source = mAudioSource.Get();
  // The clock starts in the frame after the play began, as the sound itself does, and holds
  // while the sound is paused (a paused sound must not end or start over by itself).
  if (source == nullptr || source->IsPaused() || Engine::Time::FrameCount() == mPlayStartFrame) {
    return;
  }
  mPlayTimeLength += Engine::Time::UnscaledDeltaTime();
  // Within half a sample of the end the clip has played out (frame times do not add up exactly).
  const float halfSample = source->Clip() ? 0.5F / float(std::max(source->Clip()->Frequency(), 1)) : 0.0F;
  if (mPlayTimeLength + halfSample < mAudioClipTimeLength) {
    return;
  }
  ++mPlayCount;
  if (playCount == GameSoundInfo::LoopForever) {
    // The source loops by itself; the clock goes on with the next lap, so completed laps count.
    if (mAudioClipTimeLength > 0.0F) {
      mPlayTimeLength = std::max(mPlayTimeLength - mAudioClipTimeLength, 0.0F);
    }
    return;
  }
  if (mPlayCount < playCount) {
    Replay();
  } else {
    Stop();
  }
}

void GameSoundInstance::Play(const GameSoundInfo& soundInfo) {
  Engine::AudioSource* source = mAudioSource.Get();
  if (source == nullptr) {
    return;
  }
  // Every request counts its plays from 0, also on a player that was recycled half-way.
  mPlayCount = 0;
  if (!source->Clip()) {
    LoadSoundInfoData(soundInfo);
  } else {
    // A pooled player keeps its clip, but takes the new request's id, type and play count.
    TakeRequest(soundInfo);
  }
  Replay();
}

void GameSoundInstance::TakeRequest(const GameSoundInfo& soundInfo) {
  id = soundInfo.id;
  pathFileName = soundInfo.pathFileName;
  soundType = soundInfo.soundType;
  playCount = soundInfo.playCount;
  if (Engine::AudioSource* source = mAudioSource.Get()) {
    source->SetLoop(playCount == GameSoundInfo::LoopForever);
  }
}

void GameSoundInstance::LoadSoundInfoData(const GameSoundInfo& soundInfo) {
  TakeRequest(soundInfo);
  const GameSoundClipLoader::Result loaded = GameSoundClipLoader::Load(pathFileName);
  if (!loaded.hasEntry) {
    return;
  }
  if (!loaded.clip) {
    Stop();
    Engine::Log::Error("音效文件不存在: " + id);
    return;
  }
  if (Engine::AudioSource* source = mAudioSource.Get()) {
    source->SetClip(loaded.clip);
    mAudioClipTimeLength = loaded.clip->Length();
  }
}

void GameSoundInstance::Replay() {
  Engine::AudioSource* source = mAudioSource.Get();
  if (source == nullptr || !source->Clip()) {
    return;
  }
  SetVolume(startVolume);
  mPlayTimeLength = 0.0F;
  mPlayStartFrame = Engine::Time::FrameCount();
  PlayInternal();
}

void GameSoundInstance::PlayInternal() {
  Engine::AudioSource* source = mAudioSource.Get();
  if (source != nullptr && source->Clip()) {
    source->Play();
  }
}

void GameSoundInstance::Stop() {
  mPlayTimeLength = 0.0F;
  mPlayCount = 0;
  if (Engine::AudioSource* source = mAudioSource.Get()) {
    source->Stop();
  }
  if (GameSoundManager* manager = mSoundManager.Get()) {
    manager->Recycle(this);
  }
}

void GameSoundInstance::Pause() {
  if (Engine::AudioSource* source = mAudioSource.Get()) {
    source->Pause();
  }
}

void GameSoundInstance::Continue() {
  if (Engine::AudioSource* source = mAudioSource.Get()) {
    source->UnPause();
  }
}

void GameSoundInstance::SetVolume(float volume) {
  if (Engine::AudioSource* source = mAudioSource.Get()) {
    source->SetVolume(std::clamp(volume, mMinVolumeLimit, mMaxVolumeLimit));
  }
}

void GameSoundInstance::SetVolumeLimit(float minVolume, float maxVolume) {
  mMaxVolumeLimit = Clamp01(maxVolume);
  mMinVolumeLimit = std::min(Clamp01(minVolume), mMaxVolumeLimit);
  SetVolume(GetVolume());
}

float GameSoundInstance::GetVolume() const {
  const Engine::AudioSource* source = mAudioSource.Get();
  return source != nullptr ? source->Volume() : 0.0F;
}

void GameSoundInstance::SetSoundManager(GameSoundManager* soundManager) {
  mSoundManager = soundManager;
}
