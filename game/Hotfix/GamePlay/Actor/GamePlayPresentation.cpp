/*
 * Routes sound and effect requests to players held in function-local statics, so installing a
 * player replaces the earlier one for later requests.
 */
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"

namespace {
GamePlayPresentation::SoundPlayer& Sound() {
  static GamePlayPresentation::SoundPlayer player;
  return player;
}
GamePlayPresentation::EffectPlayer& Effect() {
  static GamePlayPresentation::EffectPlayer player;
  return player;
}
} // namespace

void GamePlayPresentation::SetSoundPlayer(SoundPlayer player) {
  Sound() = std::move(player);
}

void GamePlayPresentation::SetEffectPlayer(EffectPlayer player) {
  Effect() = std::move(player);
}

void GamePlayPresentation::PlaySound(std::string_view soundId) {
  // Calling an empty std::function throws std::bad_function_call, so the player is tested along
  // with the id.
  if (!soundId.empty() && Sound()) {
    Sound()(soundId);
  }
}

void GamePlayPresentation::PlayEffectById(std::string_view effectId, const Engine::Vector3& position) {
  if (!effectId.empty() && Effect()) {
    Effect()(effectId, position);
  }
}
