#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Info/BornAreaInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/CellInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/DoorInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/GuardInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/MonsterPointInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/NpcInfo.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SafeAreaInfo.h"

#include <optional>
#include <vector>

// The grid model of one scene, read from its scene map document: cells and their walkability, the
// actors on each cell, the born area, monster points, characters, safe areas and doors, and the
// cell-set queries of movement, path finding, targeting and skills.
class SceneInfo {
public:
  int32_t width = 0;  // number of columns
  int32_t height = 0; // number of rows
  BornAreaInfo bornAreaInfo;
  std::vector<MonsterPointInfo> monsterPointInfoList;
  std::vector<NpcInfo> npcInfoList;
  std::vector<GuardInfo> guardInfoList;
  std::vector<SafeAreaInfo> safeAreaInfoList;
  std::vector<DoorInfo> drooInfoList; // the doors (the document spells the key this way)
  std::vector<CellInfo> cellInfoList; // every cell, bottom row first: index = x + y × width

  int32_t GetIndex(int32_t x, int32_t y) const { return x + y * width; }
  // The cell, or null off the grid or past the end of cellInfoList. Inline, with the walkability
  // test below: the path finder asks them for every cell it meets.
  CellInfo* GetCellInfo(int32_t x, int32_t y) {
    return const_cast<CellInfo*>(static_cast<const SceneInfo*>(this)->GetCellInfo(x, y));
  }
  const CellInfo* GetCellInfo(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      return nullptr;
    }
    int64_t index = static_cast<int64_t>(x) + static_cast<int64_t>(y) * width;
    if (index >= static_cast<int64_t>(cellInfoList.size())) {
      return nullptr;
    }
    return &cellInfoList[static_cast<size_t>(index)];
  }
  CellInfo* GetCellInfo(Vector2Int p) { return GetCellInfo(p.x, p.y); }
  const CellInfo* GetCellInfo(Vector2Int p) const { return GetCellInfo(p.x, p.y); }
  // The cell exists, is walkable and holds no actor.
  bool IsCellWalkable(int32_t x, int32_t y) const {
    const CellInfo* cell = GetCellInfo(x, y);
    return cell != nullptr && cell->walkable && !cell->HasActor();
  }
  bool IsCellWalkable(Vector2Int p) const { return IsCellWalkable(p.x, p.y); }

  static Vector2Int GetNextPosition(int32_t x, int32_t y, Direction direction, int32_t distance);
  CellInfo* GetNextCellInfo(int32_t x, int32_t y, Direction direction, int32_t distance);
  // Positions at distance 0 … length − 1 in the direction, the start included.
  static std::vector<Vector2Int> GetLinePositionList(int32_t x, int32_t y, Direction direction,
                                                     int32_t length);
  std::vector<CellInfo*> GetLineCellInfoList(int32_t x, int32_t y, Direction direction, int32_t length);
  // The cells of the positions, in order, off-grid positions skipped; empty for a null list.
  std::vector<CellInfo*> GetCellInfoList(const std::vector<Vector2Int>& positionList);
  std::vector<CellInfo*> GetCellInfoList(const std::vector<Vector2Int>* positionList);
  // The centre for distance 0; for distance >= 1 the star of eight cells at that distance, Up first
  // and clockwise; empty for a negative distance.
  std::vector<CellInfo*> GetCircleCellInfoList(int32_t x, int32_t y, int32_t distance);
  // The centre, then the circles of distance 1 … range − 1; empty for a negative range.
  std::vector<CellInfo*> GetAreaCellInfoList(int32_t x, int32_t y, int32_t range);
  // The rectangle row by row from startY upward, each row left to right; off-grid positions give
  // null entries, which callers skip. A rectangle of more than MaxAreaCells positions gives only
  // its part on the grid.
  static constexpr int64_t MaxAreaCells = int64_t{1} << 16;
  std::vector<CellInfo*> GetAreaCellInfoList(int32_t startX, int32_t startY, int32_t width, int32_t height);

  static Direction GetLeftPerpendicularDirection(Direction d);
  static Direction GetRightPerpendicularDirection(Direction d);
  static Direction GetOppositeDirection(Direction d);
  static Direction GetPreviousDirection(Direction d);
  static Direction GetNextDirection(Direction d);
  // The line of `width` positions across direction d, one step in front of (x, y).
  static std::vector<Vector2Int> GetPerpendicularLinePositionList(int32_t x, int32_t y, Direction d,
                                                                  int32_t width);
  static std::vector<Vector2Int> GetOddPerpendicularLinePositionList(int32_t x, int32_t y, Direction d,
                                                                     int32_t width);
  // The width − 1 positions that fill the gaps of a diagonal odd line; none when width < 2.
  static std::optional<std::vector<Vector2Int>>
  GetEvenPerpendicularLinePositionList(int32_t x, int32_t y, Direction d, int32_t width);
  // The cells of a band `width` wide and `height` deep in front of (x, y) in direction d.
  std::vector<CellInfo*> GetDirectionCellInfoList(int32_t x, int32_t y, Direction d, int32_t width,
                                                  int32_t height);

  bool IsInSafeArea(int32_t x, int32_t y) const;
  // The first door with the id, or null.
  DoorInfo* GetDoorInfo(int32_t doorId);
  const DoorInfo* GetDoorInfo(int32_t doorId) const;

  // Adds the actor to every existing cell of its footprint and returns the footprint's cells (with
  // null entries off the grid); none for a null actor or one without data.
  std::optional<std::vector<CellInfo*>> CheckAddActor(GridActor* actor);
  // Removes the actor from every existing cell of its current footprint.
  void CheckRemoveActor(GridActor* actor);
  void ClearCellInfoActorList();
};
