#pragma once

#include <any>
#include <functional>
#include <string>

// How a scene load treats the scenes already open.
enum class LoadSceneMode {
  Single = 0,   // the loaded scene replaces the open ones
  Additive = 1, // the loaded scene joins the open ones
};

// Starts the engine's load of a scene by name and returns its progress (0 to 1; 1 or more
// once the scene is there), or an empty function when there is no such scene.
using TarnSceneLoadStarter =
    std::function<std::function<float()>(const std::string& sceneName, LoadSceneMode mode)>;

// A scene load in bundle mode: waits for the scene's bundle, then for the scene itself.
struct TarnLoadSceneTask {
  std::string sceneName; // the file name of the scene path
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  std::function<void(float)> loadSceneProgressAction; // may be empty
  std::function<void(const std::any&)> loadSceneFinishedAction;
  std::any customObject;                 // handed to the finished callback
  std::function<float()> asyncOperation; // the engine's load, once started
};
