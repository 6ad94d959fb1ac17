#pragma once
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>
#include <vector>

class MonsterData;
class SceneInfo;

// What actors ask of the current scene's data: its id, its grid, paths, and forgetting a dead monster.
class GameSceneDataInterface {
public:
  virtual ~GameSceneDataInterface() = default;
  virtual int32_t GetSceneId() const = 0;
  virtual SceneInfo* GetSceneInfo() = 0;
  // The cells from the first step to the end into `path`; false when there is no path.
  virtual bool FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path) = 0;
  virtual void RemoveMonsterData(MonsterData* monsterData) = 0;
};
