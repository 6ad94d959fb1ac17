/*
 * Loads one scene's table row and map document, keeps its monster population stocked and searches
 * paths on its map. Initialize must run first with sceneId set; when the row or map is absent,
 * refreshes do nothing and path searches fail. A due or forced refresh goes from a monster point
 * to its densities, counts the living records of each id and creates the shortfall. New records
 * are shared by the full list and the new-monster list, from which actors are built.
 */
#include "game/Hotfix/GamePlay/Scene/GameSceneData.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/SceneTable.h"
#include "game/Hotfix/GamePlay/ActorData/MonsterData.h"
#include "game/Hotfix/GamePlay/PathFinding/AStar.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfoJson.h"
#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"
#include "game/Package/AssetManager/Tarn.h"

#include <algorithm>

void GameSceneData::Initialize() {
  sceneTableEntry = SceneTable::instance().GetEntry(sceneId);
  if (sceneTableEntry == nullptr) {
    Engine::Log::ErrorF("Scene {}: no row in the Scene table; the scene has no map and cannot be entered",
                        sceneId);
    return;
  }
  // Scene row: ConfigPath, the asset path of the scene map document.
  sceneInfo = LoadConfig(sceneTableEntry->configPath);
  if (sceneInfo == nullptr) {
    Engine::Log::ErrorF("Scene {}: no scene map document at \"{}\" (Scene table, column ConfigPath)", sceneId,
                        sceneTableEntry->configPath);
  }
}

std::unique_ptr<SceneInfo> GameSceneData::LoadConfig(std::string_view pathFileName) {
  auto node = Tarn::Instance().LoadAsset(pathFileName);
  // Both a failed load and a node without an asset object give null; Initialize then logs the
  // scene id and path.
  if (node == nullptr || node->assetObject == nullptr) {
    return nullptr;
  }
  return SceneInfoJson::Read(node->assetObject->GetText(), pathFileName);
}

void GameSceneData::UpdateData() {
  if (sceneInfo == nullptr) {
    return;
  }
  for (MonsterPointInfo& point : sceneInfo->monsterPointInfoList) {
    point.Update();
    if (point.shouldRefresh) {
      CheckRefreshMonster(point);
      // The flag is consumed here, so a point refreshes again only after its Update raises it
      // anew.
      point.shouldRefresh = false;
    }
  }
}

void GameSceneData::ForceRefreshMonster() {
  if (sceneInfo == nullptr) {
    return;
  }
  for (const MonsterPointInfo& point : sceneInfo->monsterPointInfoList) {
    CheckRefreshMonster(point);
  }
}

void GameSceneData::CheckRefreshMonster(const MonsterPointInfo& monsterPointInfo) {
  for (const MonsterDensityInfo& density : monsterPointInfo.monsterDensityInfoList) {
    CheckRefreshMonster(monsterPointInfo, density.id, density.count);
  }
}

// Needs a loaded map, because sceneInfo is dereferenced unchecked; the refresh that calls it tests
// this beforehand. Only cells picked earlier in the same call count as taken.
bool GameSceneData::IsFreeForNewMonster(Vector2Int position) const {
  const CellInfo* cell = sceneInfo->GetCellInfo(position);
  if (cell == nullptr || !sceneInfo->IsCellWalkable(position)) {
    return false;
  }
  return std::find(mNewGridPositionList.begin(), mNewGridPositionList.end(), position) ==
         mNewGridPositionList.end();
}

void GameSceneData::CheckRefreshMonster(const MonsterPointInfo& monsterPointInfo, int32_t id, int32_t count) {
  if (sceneInfo == nullptr) {
    return;
  }
  // The count covers the whole scene, not this point. If two points both list an id with count 3,
  // the second adds none once three exist.
  const int32_t existing = GetMonsterCount(id);
  if (existing >= count) {
    return;
  }
  const int32_t need = count - existing;
  // With need 3 and a first cell rejected, attempt goes from 0 to 2, leaving one more try, so the
  // call adds one monster at most. The next refresh recounts and makes up the rest.
  for (int32_t attempt = 0; attempt < need; ++attempt) {
    const Vector2Int position = monsterPointInfo.GetRandomPosition();
    if (!IsFreeForNewMonster(position)) {
      // A rejected cell also uses up the next attempt, as the refresh has always counted.
      ++attempt;
      continue;
    }
    std::shared_ptr<MonsterData> data = MonsterData::CreateMonsterData(id);
    data->gridPosition = position;
    // Facings Up … Left; UpLeft is never drawn.
    data->direction = static_cast<Direction>(MapTools::RandomRange(0, 7));
    data->Initialize();
    data->UpdateData();
    monsterDataList.push_back(data);
    newMonsterDataList.push_back(data);
    mNewGridPositionList.push_back(position);
  }
  // The early returns above come before any cell is stored, so each call starts with an empty
  // list.
  mNewGridPositionList.clear();
}

int32_t GameSceneData::GetMonsterCount(int32_t id) const {
  return static_cast<int32_t>(
      std::count_if(monsterDataList.begin(), monsterDataList.end(),
                    [id](const std::shared_ptr<MonsterData>& d) { return d->id == id; }));
}

// Matches by address without reading the record, turning a raw pointer into shared ownership.
std::shared_ptr<MonsterData> GameSceneData::FindMonsterData(const MonsterData* monsterData) const {
  for (const auto& data : monsterDataList) {
    if (data.get() == monsterData) {
      return data;
    }
  }
  return nullptr;
}

bool GameSceneData::FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path) {
  // Cleared before the map test, so a scene without a map does not leave an old route in the
  // caller's list.
  path.clear();
  if (sceneInfo == nullptr) {
    return false;
  }
  // The predicate captures this raw pointer and stays in the shared searcher, so the map must
  // outlive any search using it.
  const SceneInfo* map = sceneInfo.get();
  auto isCellWalkable = [map](int32_t x, int32_t y) { return map->IsCellWalkable(x, y); };
  AStar& searcher = AStar::Instance();
  // The searcher keeps the scene's test as its predicate for whoever asks next, and this search
  // runs with the test compiled into it.
  searcher.SetPredicateFunc(isCellWalkable);
  return searcher.GetPath(start.x, start.y, end.x, end.y, true, path, isCellWalkable);
}

// Leaving both lists keeps a removed monster from being built as an actor and lowers the count, so
// a later refresh can replace it. The record dies here unless someone else shares it.
void GameSceneData::RemoveMonsterData(MonsterData* monsterData) {
  std::erase_if(monsterDataList,
                [monsterData](const std::shared_ptr<MonsterData>& d) { return d.get() == monsterData; });
  std::erase_if(newMonsterDataList,
                [monsterData](const std::shared_ptr<MonsterData>& d) { return d.get() == monsterData; });
}
