#pragma once
#include "engine/core/Vector.h"

#include <functional>
#include <string_view>

// Where the fighters' sounds and effects go. The sound and effect rooms install their players at
// start-up; until then sounds and effects are silently skipped.
class GamePlayPresentation {
public:
  using SoundPlayer = std::function<void(std::string_view soundId)>;
  using EffectPlayer = std::function<void(std::string_view effectId, const Engine::Vector3& position)>;

  static void SetSoundPlayer(SoundPlayer player);
  static void SetEffectPlayer(EffectPlayer player);
  // Nothing for an empty id.
  static void PlaySound(std::string_view soundId);
  static void PlayEffectById(std::string_view effectId, const Engine::Vector3& position);
};
