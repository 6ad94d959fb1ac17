#include "game/Hotfix/GamePlay/Scene/GameWorld.h"

#include "engine/core/SingleInstance.h"
#include "engine/render/Camera.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/SceneSwitch/SceneSwitcher.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/Miscellaneous/Camera/CameraController.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

GameWorld* GameWorld::Instance() {
  return Engine::SingleInstance<GameWorld>::Get();
}

GameWorld::GameWorld() = default;

GameWorld::~GameWorld() = default;

void GameWorld::Awake() {
  Engine::SingleInstance<GameWorld>::Register(this);
  InstallPlaySteps();
}

void GameWorld::InstallPlaySteps() {
  // Entering the game opens a game mode; saving asks it for the hero's life and magic; returning
  // to login closes it. Each step reaches the world living at the time.
  GameInstance::Instance().steps.setGameMode = [] {
    if (GameWorld* world = GameWorld::Instance()) {
      world->SetGameMode();
    }
  };
  GameInstance::Instance().steps.saveGamePlayData = [] {
    GameWorld* world = GameWorld::Instance();
    if (world != nullptr && world->gameMode != nullptr) {
      world->gameMode->SaveGamePlayData();
    }
  };
  DataMediator::GetReturnSteps().destroyGameWorld = [] {
    if (GameWorld* world = GameWorld::Instance()) {
      world->Destroy();
    }
  };
}

void GameWorld::OnDestroy() {
  Destroy();
  Engine::SingleInstance<GameWorld>::Release(this);
}

void GameWorld::SetGameMode() {
  Destroy();
  gameMode = std::make_unique<GameMode>();
  gameMode->gameWorld = this;
  if (SceneSwitcher* switcher = SceneSwitcher::Instance()) {
    GameMode* mode = gameMode.get();
    switcher->SetSceneChanger([mode](int32_t sceneId) { mode->ChangeScene(sceneId); });
  }
  gameMode->OnOpen();
}

void GameWorld::Destroy() {
  if (gameMode == nullptr) {
    return;
  }
  if (SceneSwitcher* switcher = SceneSwitcher::Instance()) {
    switcher->SetSceneChanger({});
    // A change under way ends with the game (a scene that failed to load returns to login):
    // its loading screen must not stay over the login screen.
    switcher->RemoveLoadingView();
  }
  gameMode->OnClose();
  gameMode.reset();
}

void GameWorld::Update() {
  if (gameMode != nullptr) {
    gameMode->OnUpdate();
  }
}

void GameWorld::LateUpdate() {
  if (gameMode != nullptr) {
    gameMode->OnLateUpdate();
  }
}
