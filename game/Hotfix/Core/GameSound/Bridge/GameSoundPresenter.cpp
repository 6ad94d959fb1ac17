/*
 * Routes sound requests from three presentation hooks to the sound manager through static function
 * pointers, which Uninstall replaces with null. The manager is looked up per call, so a request
 * made without one is dropped silently.
 */
#include "game/Hotfix/Core/GameSound/Bridge/GameSoundPresenter.h"

#include "engine/core/Scene.h"
#include "game/Hotfix/Core/GameSound/GameSoundManager.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Scene/GamePresentation.h"
#include "game/Hotfix/Miscellaneous/Game.h"

void GameSoundPresenter::Install(Engine::Scene& scene) {
  if (GameSoundManager::Instance() == nullptr) {
    scene.CreateGameObject("GameSoundManager")->AddComponent<GameSoundManager>();
  }
  Game::GetPresenters().playSound = &GameSoundPresenter::PlaySound;
  GamePlayPresentation::SetSoundPlayer(&GameSoundPresenter::PlaySound);
  GamePresentation::SetMusicPlayer(&GameSoundPresenter::PlaySceneMusic);
}

void GameSoundPresenter::Uninstall() {
  Game::GetPresenters().playSound = nullptr;
  GamePlayPresentation::SetSoundPlayer(nullptr);
  GamePresentation::SetMusicPlayer(nullptr);
}

void GameSoundPresenter::PlaySound(std::string_view id) {
  if (GameSoundManager* manager = GameSoundManager::Instance()) {
    manager->PlaySound(id);
  }
}

void GameSoundPresenter::PlaySceneMusic(std::string_view key) {
  GameSoundManager* manager = GameSoundManager::Instance();
  // The comparison is by clip path, not by key: two keys whose rows name the same clip count as
  // the same music, and the track runs on instead of starting over.
  if (manager != nullptr && !manager->IsMusicId(key)) {
    manager->PlaySound(key);
  }
}
