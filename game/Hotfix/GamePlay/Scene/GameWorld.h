#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace Engine {
class Camera;
}
class CameraController;
class GameMode;

// The play of one signed-in player on the engine side: the scene camera, its controller and the
// current game mode, which it advances every frame and every late frame.
class GameWorld : public Engine::Component {
public:
  // The living game world, or null.
  static GameWorld* Instance();

  Engine::Handle<Engine::Camera> sceneCamera;        // shows the map; turns taps into world positions
  Engine::Handle<CameraController> cameraController; // follows the hero, clamps to the map
  std::unique_ptr<GameMode> gameMode;                // the current game mode, or null outside play

  GameWorld();
  ~GameWorld() override;

  // Closes the current game mode if any, makes a new one, links it and opens it.
  void SetGameMode();
  // Closes the game mode and forgets it (return to login).
  void Destroy();
  // Installs the game instance's steps that belong to the world (the game mode, its save step, the
  // return to login); done when the world wakes.
  static void InstallPlaySteps();
  CameraController* GetCameraController() const { return cameraController.Get(); }

  std::string TypeName() const override { return "GameWorld"; }

protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
};
