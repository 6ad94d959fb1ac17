#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Scene;
}

// Where the world's music and scene objects go. The sound room installs the music player (it keeps
// the music playing when the key names the file already playing); until then music is skipped.
class GamePresentation {
public:
  using MusicPlayer = std::function<void(std::string_view soundKey)>;
  static void SetMusicPlayer(MusicPlayer player);
  // Nothing for an empty key or without a player.
  static void PlayMusic(std::string_view soundKey);
  // The running loop's scene, where map objects and the focus marker are made; null without a loop.
  static Engine::Scene* GetScene();
  static bool HasScene() { return GetScene() != nullptr; }
};
