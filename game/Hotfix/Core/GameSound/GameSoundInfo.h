#pragma once

#include "game/Hotfix/Core/GameSound/ESoundType.h"

#include <cstdint>
#include <string>

// A request to play a sound: which, from which clip, as music or effect, and how many times.
class GameSoundInfo {
public:
  static constexpr int32_t LoopForever = -1; // a play count that loops until stopped

  GameSoundInfo() = default;
  GameSoundInfo(std::string id, std::string pathFileName, ESoundType soundType, int32_t playCount = 1)
      : id(std::move(id)), pathFileName(std::move(pathFileName)), soundType(soundType), playCount(playCount) {
  }

  std::string id;           // the Sound table key (or the caller's own name)
  std::string pathFileName; // asset path of the clip, without extension
  ESoundType soundType = ESoundType::audio;
  int32_t playCount = 1; // how many times to play; -1 loops without end
};
