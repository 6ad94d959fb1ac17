#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

// Plugs the sound manager into the rooms that play sounds: the screens' and rules' sounds
// (Game::PlaySound), the fighters' sounds (GamePlayPresentation) and the scene's music
// (GamePresentation). Each call finds the manager anew, so nothing plays once it is gone.
class GameSoundPresenter {
public:
  // Makes the "GameSoundManager" object in the scene when there is no manager yet, and
  // installs the players. Call it once while building the start scene.
  static void Install(Engine::Scene& scene);
  // Takes the players out again (the manager itself stays).
  static void Uninstall();

  // Plays a Sound table key through the manager, when there is one.
  static void PlaySound(std::string_view id);
  // The scene's music: played unless the music playing already comes from the key's clip.
  static void PlaySceneMusic(std::string_view key);
};
