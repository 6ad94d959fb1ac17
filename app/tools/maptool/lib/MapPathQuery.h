#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <string>

// Answers a designer's path question with the game's own path finder over the map's walkable cells.
class MapPathQuery {
public:
  // "(1,0) (2,0) (3,0)", or "no path".
  static std::string Describe(const SceneInfo& sceneInfo, Vector2Int start, Vector2Int end,
                              bool canWalkCorner);
};
