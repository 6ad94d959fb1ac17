/*
 * Forwards music keys to one installable callback and looks up the scene of the running main loop,
 * skipping music or returning null when either is absent.
 */
#include "game/Hotfix/GamePlay/Scene/GamePresentation.h"

#include "engine/loop/MainLoop.h"

namespace {
GamePresentation::MusicPlayer& Player() {
  static GamePresentation::MusicPlayer player;
  return player;
}
} // namespace

void GamePresentation::SetMusicPlayer(MusicPlayer player) {
  Player() = std::move(player);
}

void GamePresentation::PlayMusic(std::string_view soundKey) {
  if (!soundKey.empty() && Player()) {
    Player()(soundKey);
  }
}

Engine::Scene* GamePresentation::GetScene() {
  Engine::MainLoop* loop = Engine::MainLoop::Current();
  return loop != nullptr ? &loop->GetScene() : nullptr;
}
