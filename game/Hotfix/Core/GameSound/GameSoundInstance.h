#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/Core/GameSound/ESoundType.h"
#include "game/Hotfix/Core/GameSound/GameSoundInfo.h"

#include <cstdint>
#include <string>

class GameSoundManager;

// One pooled sound player: an object with an audio source (that neither starts by itself nor
// loops unless asked) and this behaviour, which counts the plays of its request on unscaled
// time and gives itself back to its manager when they are done.
class GameSoundInstance : public Engine::Component {
public:
  std::string id;                           // the request's sound id
  std::string pathFileName;                 // the clip's asset path; the pool key
  ESoundType soundType = ESoundType::audio; // music or effect
  int32_t playCount = 1;                    // plays asked for; -1 loops until stopped
  float startVolume = 1.0F;                 // volume at each start, within the volume range

  // Takes the request and starts it from the beginning; the clip is loaded the first time only
  // (a pooled player keeps it).
  void Play(const GameSoundInfo& soundInfo);
  // Takes id, path, type and play count from the request and loads the clip. A missing clip
  // is logged with the sound's id and the player goes back to the pool.
  void LoadSoundInfoData(const GameSoundInfo& soundInfo);
  // Starts the current play again: start volume (within the range), play clock at 0.
  void Replay();
  void PlayInternal();
  // Ends the sound: clock and play count back to 0, the source stopped, the player recycled.
  void Stop();
  void Pause();
  void Continue();
  // The source's volume, clamped to the volume range.
  void SetVolume(float volume);
  // Each limit is clamped to 0 … 1 (a minimum above the maximum is lowered to it); the current
  // volume is brought into the new range.
  void SetVolumeLimit(float minVolume, float maxVolume);
  void SetSoundManager(GameSoundManager* soundManager);

  Engine::AudioSource* GetAudioSource() const { return mAudioSource.Get(); }
  float GetVolume() const;
  float GetMinVolumeLimit() const { return mMinVolumeLimit; }
  float GetMaxVolumeLimit() const { return mMaxVolumeLimit; }
  int32_t GetCompletedPlayCount() const { return mPlayCount; }
  float GetPlayTimeLength() const { return mPlayTimeLength; }
  float GetAudioClipTimeLength() const { return mAudioClipTimeLength; }

  std::string TypeName() const override { return "GameSoundInstance"; }

protected:
  void Awake() override;
  void Update() override;

private:
  void TakeRequest(const GameSoundInfo& soundInfo);

  Engine::Handle<GameSoundManager> mSoundManager;   // owner, to which the player returns itself
  Engine::Handle<Engine::AudioSource> mAudioSource; // the engine's player, on the same object
  float mAudioClipTimeLength = 0.0F;                // seconds the loaded clip lasts
  float mPlayTimeLength = 0.0F;                     // seconds played since the current play started
  uint64_t mPlayStartFrame = 0;                     // the frame the current play started in
  int32_t mPlayCount = 0;                           // plays completed
  float mMinVolumeLimit = 0.0F;                     // lowest volume, 0 … 1
  float mMaxVolumeLimit = 1.0F;                     // highest volume, 0 … 1
};
