#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/Core/GameSound/ESoundType.h"
#include "game/Hotfix/Core/GameSound/GameSoundInfo.h"
#include "game/Hotfix/Core/GameSound/GameSoundInstance.h"
#include "game/Package/Pool/VexStringObjectListCache.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game's music and sound effects, on one object that lives for the whole run. Sounds are
// named by their Sound table key; each plays on a pooled player object (pooled by clip path, so
// a reused player starts at once). At most one music plays at a time; any number of effects
// play at once. The music and effect volumes of the settings screen bound every player's volume.
class GameSoundManager : public Engine::Component {
public:
  static Engine::Handle<GameSoundManager> instance; // the manager, set when it is created
  static GameSoundManager* Instance() { return instance.Get(); }

  // Nothing for an empty id or one without a Sound table row; otherwise plays the row
  // (Id, PathFileName, SoundType, PlayCount).
  GameSoundInstance* PlaySound(std::string_view id);
  GameSoundInstance* PlaySound(std::string id, std::string pathFileName, ESoundType soundType,
                               int32_t playCount);
  // Music replaces the music playing (its player goes back to the pool); an effect plays beside
  // the others. Returns the player, or null for an empty path or an unknown type.
  GameSoundInstance* PlaySound(const GameSoundInfo& soundInfo);

  // An idle player of the path from the pool, or a new one; switched on. Null for an empty path.
  GameSoundInstance* GetSoundInstance(std::string_view pathFileName);
  // A new player object "SoundInstance" under the manager's object, for the path.
  GameSoundInstance* CreateSoundInstance(std::string_view pathFileName);

  // Recycles the newest effect player of the id.
  void StopSound(std::string_view id);
  void StopSound(GameSoundInstance* gameSoundInstance);
  // audio: recycles every effect player, newest first; music: stops the music.
  void StopAllSoundByType(ESoundType soundType);

  // Stores the volume; the music player's range becomes 0 … volume and its volume the volume.
  void SetMusicVolume(float volume);
  // Stores the volume; every effect player's range becomes 0 … volume and its volume the volume.
  void SetAudioVolume(float volume);
  float GetMusicVolume() const { return mMusicVolume; }
  float GetAudioVolume() const { return mAudioVolume; }

  // True when the id's Sound row names the clip the music player plays.
  bool IsMusicId(std::string_view id) const;
  // The music player's clip path, or empty text.
  std::string GetMusicPathFileName() const;

  // Switches the player off, takes it out of the effect list (and from being the music), and
  // returns it to the pool under its path. A player already in the pool is left there.
  void Recycle(GameSoundInstance* soundInstance);

  GameSoundInstance* GetMusicInstance() const { return mMusicInstance.Get(); }
  // Effect players now playing, oldest first.
  std::vector<GameSoundInstance*> GetAudioInstanceList() const;
  // Idle players in the pool under the path.
  int32_t GetPooledCount(std::string_view pathFileName) const {
    return mSoundCache.GetItemCount(pathFileName);
  }

  std::string TypeName() const override { return "GameSoundManager"; }

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  float mMusicVolume = 1.0F;                        // 0 … 1; "MusicValue" from the preferences
  float mAudioVolume = 1.0F;                        // 0 … 1; "AudioValue" from the preferences
  Engine::Handle<GameSoundInstance> mMusicInstance; // the music player, null when none plays
  std::vector<Engine::Handle<GameSoundInstance>> mAudioInstanceList;       // effect players now playing
  VexStringObjectListCache<Engine::Handle<GameSoundInstance>> mSoundCache; // idle players by clip path
};
