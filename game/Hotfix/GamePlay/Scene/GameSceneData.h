#pragma once
#include "game/Hotfix/GameDocument/Table/SceneTableEntry.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class MonsterData;

// The data of one scene: its Scene row, its map and every monster that lives in it. It keeps each
// monster point stocked up to its density and runs path searches on its map. Monster data outlive
// the monster actors: the game scene builds actors from the current scene's data only.
class GameSceneData : public GameSceneDataInterface {
public:
  int32_t sceneId = 0;                                          // the Scene table id
  std::shared_ptr<const SceneTableEntry> sceneTableEntry;       // its row, or null
  std::unique_ptr<SceneInfo> sceneInfo;                         // its map, or null
  std::vector<std::shared_ptr<MonsterData>> monsterDataList;    // every monster, in order of creation
  std::vector<std::shared_ptr<MonsterData>> newMonsterDataList; // added since the actors were last built

  // Looks up the Scene row and loads its map from the row's ConfigPath.
  void Initialize();
  // The scene map document at the asset path, or null (a missing or malformed document is logged).
  static std::unique_ptr<SceneInfo> LoadConfig(std::string_view pathFileName);
  // The timed refresh of every monster point (once a second); nothing without a map.
  void UpdateData();
  // Refreshes every point at once, ignoring and not resetting their timers.
  void ForceRefreshMonster();
  void CheckRefreshMonster(const MonsterPointInfo& monsterPointInfo);
  // Tops the scene up to `count` monsters of table id `id`, counted over the whole scene.
  void CheckRefreshMonster(const MonsterPointInfo& monsterPointInfo, int32_t id, int32_t count);
  int32_t GetMonsterCount(int32_t id) const;
  // The shared record of a monster of this scene, or null.
  std::shared_ptr<MonsterData> FindMonsterData(const MonsterData* monsterData) const;

  // GameSceneDataInterface
  int32_t GetSceneId() const override { return sceneId; }
  SceneInfo* GetSceneInfo() override { return sceneInfo.get(); }
  bool FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path) override;
  void RemoveMonsterData(MonsterData* monsterData) override;

private:
  bool IsFreeForNewMonster(Vector2Int position) const;
  std::vector<Vector2Int> mNewGridPositionList; // cells chosen during the current refresh call
};
