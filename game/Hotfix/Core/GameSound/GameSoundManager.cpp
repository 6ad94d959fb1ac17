/*
 * Plays music and effects on reusable player objects created as children of this one. A table key
 * becomes a GameSoundInfo, a player for its clip path comes from the pool or is created, and its
 * volume range is set before it starts. When a player stops, it calls back into Recycle, which
 * drops it from the effect list or the music slot, switches it off and pools it. The object's
 * active flag therefore tells a player in use from an idle one.
 */
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/SoundTable.h"
#include "game/Hotfix/Miscellaneous/PlayerPref/PlayerConfig.h"

#include <algorithm>

Engine::Handle<GameSoundManager> GameSoundManager::instance;

void GameSoundManager::Awake() {
  if (instance && instance.Get() != this) {
    Engine::Log::Warning("GameSoundManager: a second sound manager is not used; keep one in the start scene");
    return;
  }
  instance = this;
}

void GameSoundManager::Start() {
  // The settings screen's volumes (1 when never set). A sound started before this frame takes
  // them too, so a muted player never hears it.
  SetMusicVolume(PlayerConfig::Instance().GetMusicValue());
  SetAudioVolume(PlayerConfig::Instance().GetAudioValue());
}

void GameSoundManager::OnDestroy() {
  // Only the registered manager clears the handle; a surplus one being destroyed must leave it
  // alone.
  if (instance.Get() == this) {
    instance.Reset();
  }
  // The players are children of this object and go with it.
  mAudioInstanceList.clear();
  mMusicInstance.Reset();
}

GameSoundInstance* GameSoundManager::PlaySound(std::string_view id) {
  // Sound row: Id, PathFileName (the clip), SoundType (0 music, 1 effect), PlayCount (-1 loops).
  auto row = SoundTable::instance().GetEntry(id);
  if (!row) {
    return nullptr;
  }
  // The cast does not check the number. A row of type 2, for example, matches neither branch of
  // the overload below and ends in its warning and null.
  return PlaySound(GameSoundInfo(row->id, row->pathFileName, ESoundType(row->soundType), row->playCount));
}

GameSoundInstance* GameSoundManager::PlaySound(std::string id, std::string pathFileName, ESoundType soundType,
                                               int32_t playCount) {
  return PlaySound(GameSoundInfo(std::move(id), std::move(pathFileName), soundType, playCount));
}

GameSoundInstance* GameSoundManager::PlaySound(const GameSoundInfo& soundInfo) {
  if (soundInfo.pathFileName.empty()) {
    return nullptr;
  }
  if (soundInfo.soundType == ESoundType::music) {
    if (GameSoundInstance* music = mMusicInstance.Get()) {
      // Stop recycles the player and clears mMusicInstance, so it has to come before the new
      // player is stored. It also puts the old player within reach of the pool lookup when the
      // same clip is asked for again.
      music->Stop();
    }
    GameSoundInstance* player = GetSoundInstance(soundInfo.pathFileName);
    // Stored before Play: if the clip cannot be loaded, Play recycles the player and thereby
    // clears this handle. Storing it afterwards would leave a pooled player as the music.
    mMusicInstance = player;
    if (player != nullptr) {
      // The range comes first because Play clamps the start volume to it: with a start volume of 1
      // and a music volume of 0.3, the track begins at 0.3.
      player->SetVolumeLimit(0.0F, mMusicVolume);
      player->Play(soundInfo);
    }
    // A clip that does not load has sent its player back already.
    return mMusicInstance.Get();
  }
  if (soundInfo.soundType == ESoundType::audio) {
    GameSoundInstance* player = GetSoundInstance(soundInfo.pathFileName);
    if (player == nullptr) {
      return nullptr;
    }
    Engine::Handle<GameSoundInstance> handle = player;
    if (std::find(mAudioInstanceList.begin(), mAudioInstanceList.end(), handle) == mAudioInstanceList.end()) {
      // Recycle took a reused player off the list, so it is appended like a new one. This keeps
      // the list in starting order, which the newest-first search in StopSound relies on.
      mAudioInstanceList.push_back(handle);
    }
    player->SetVolumeLimit(0.0F, mAudioVolume);
    player->Play(soundInfo);
    // When a known asset has no usable clip, Play has already recycled the player; its
    // switched-off object is how that failure shows here.
    return player->gameObject().ActiveSelf() ? player : nullptr;
  }
  Engine::Log::WarningF("GameSoundManager: sound \"{}\" has type {}; expected 0 (music) or 1 (effect)",
                        soundInfo.id, int32_t(soundInfo.soundType));
  return nullptr;
}

GameSoundInstance* GameSoundManager::GetSoundInstance(std::string_view pathFileName) {
  if (pathFileName.empty()) {
    return nullptr;
  }
  GameSoundInstance* player = nullptr;
  // Entries whose object went away (the pool's own limit, a scene teardown) read null; skip them.
  while (player == nullptr && mSoundCache.ContainsItem(pathFileName)) {
    player = mSoundCache.GetItem(pathFileName).Get();
    if (player != nullptr && player->IsDestroying()) {
      player = nullptr;
    }
  }
  if (player == nullptr) {
    player = CreateSoundInstance(pathFileName);
  }
  // Recycle takes a switched-off player for one already pooled, so a player must be on before use
  // or it would not go back to the pool.
  player->gameObject().SetActive(true);
  return player;
}

GameSoundInstance* GameSoundManager::CreateSoundInstance(std::string_view pathFileName) {
  Engine::GameObject* object = gameObject().CreateChild("SoundInstance");
  auto* player = object->AddComponent<GameSoundInstance>();
  player->SetSoundManager(this);
  // This is the pool key, set here so that Recycle files the player correctly even before its
  // first Play.
  player->pathFileName = std::string(pathFileName);
  return player;
}

void GameSoundManager::StopSound(std::string_view id) {
  for (size_t i = mAudioInstanceList.size(); i-- > 0;) {
    GameSoundInstance* player = mAudioInstanceList[i].Get();
    if (player != nullptr && player->id == id) {
      Recycle(player);
      return;
    }
  }
}

void GameSoundManager::StopSound(GameSoundInstance* gameSoundInstance) {
  // Recycle skips the player's own Stop, so its clock and play count keep their values until the
  // next Play resets them.
  Recycle(gameSoundInstance);
}

void GameSoundManager::StopAllSoundByType(ESoundType soundType) {
  if (soundType == ESoundType::music) {
    if (GameSoundInstance* music = mMusicInstance.Get()) {
      music->Stop();
    }
    return;
  }
  if (soundType != ESoundType::audio) {
    return;
  }
  for (size_t i = mAudioInstanceList.size(); i-- > 0;) {
    // Recycle erases from this list during the loop. Going backwards, removing index 2 leaves 0
    // and 1 in place; this check covers a list that shrank by more than one entry.
    if (i >= mAudioInstanceList.size()) {
      continue;
    }
    GameSoundInstance* player = mAudioInstanceList[i].Get();
    if (player == nullptr) {
      mAudioInstanceList.erase(mAudioInstanceList.begin() + std::ptrdiff_t(i));
    } else if (player->soundType == ESoundType::audio) {
      Recycle(player);
    }
  }
}

void GameSoundManager::SetMusicVolume(float volume) {
  mMusicVolume = volume;
  if (GameSoundInstance* music = mMusicInstance.Get()) {
    music->SetVolumeLimit(0.0F, volume);
    // The limit alone only pulls a volume down into the range. Going from 0.2 to 0.8, it leaves
    // the player at 0.2 and this call raises it; in the opposite order the old maximum would hold
    // it at 0.2.
    music->SetVolume(volume);
  }
}

void GameSoundManager::SetAudioVolume(float volume) {
  mAudioVolume = volume;
  for (const auto& handle : mAudioInstanceList) {
    if (GameSoundInstance* player = handle.Get()) {
      player->SetVolumeLimit(0.0F, volume);
      player->SetVolume(volume);
    }
  }
}

bool GameSoundManager::IsMusicId(std::string_view id) const {
  const GameSoundInstance* music = mMusicInstance.Get();
  if (music == nullptr) {
    return false;
  }
  auto row = SoundTable::instance().GetEntry(id);
  // An id without a row gives false. PlaySceneMusic then calls PlaySound, which finds no row
  // either and returns before touching the current music.
  return row && row->pathFileName == music->pathFileName;
}

std::string GameSoundManager::GetMusicPathFileName() const {
  const GameSoundInstance* music = mMusicInstance.Get();
  return music != nullptr ? music->pathFileName : std::string();
}

void GameSoundManager::Recycle(GameSoundInstance* soundInstance) {
  if (soundInstance == nullptr || soundInstance->IsDestroying()) {
    return;
  }
  Engine::Handle<GameSoundInstance> handle = soundInstance;
  // Both removals come before the active check, so even a player that is already switched off
  // leaves the list and the music slot.
  std::erase(mAudioInstanceList, handle);
  if (mMusicInstance == handle) {
    mMusicInstance.Reset();
  }
  Engine::GameObject& object = soundInstance->gameObject();
  // Switched off means it is in the pool already; a second entry would hand it out twice.
  if (!object.ActiveSelf()) {
    return;
  }
  object.SetActive(false);
  mSoundCache.RecycleItem(soundInstance->pathFileName, handle);
}

std::vector<GameSoundInstance*> GameSoundManager::GetAudioInstanceList() const {
  std::vector<GameSoundInstance*> players;
  for (const auto& handle : mAudioInstanceList) {
    // Handles of destroyed players can still be on the list, so they are filtered out here.
    if (GameSoundInstance* player = handle.Get()) {
      players.push_back(player);
    }
  }
  return players;
}
