/*
 * Answers geometric queries on the scene grid and keeps actors listed on the cells they cover. The
 * direction helpers produce positions that may lie off the grid; GetCellInfo turns these into cell
 * pointers or null, and the list queries drop the nulls, except the rectangle query, which keeps
 * them. The pointers lead into cellInfoList and hold only while that vector is not resized. An
 * actor has to be removed before its position or size changes, because removal visits only the
 * present footprint.
 */
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include "game/Hotfix/GamePlay/SceneConfig/MapTools.h"

#include <algorithm>

namespace {

// The sum may leave 0 … 7, so ValidateDirection has to map it back: Up − 2 is −2, which by the
// modulo 8 numbering is 6, Left.
Direction AddDirection(Direction d, int32_t delta) {
  return MapTools::ValidateDirection(static_cast<int32_t>(d) + delta);
}

constexpr Direction kStarOrder[8] = {Direction::Up,        Direction::UpRight, Direction::Right,
                                     Direction::DownRight, Direction::Down,    Direction::DownLeft,
                                     Direction::Left,      Direction::UpLeft};

} // namespace

Vector2Int SceneInfo::GetNextPosition(int32_t x, int32_t y, Direction direction, int32_t distance) {
  // A negative distance does not step backwards; it gives the start, as zero does.
  if (distance <= 0 || direction == Direction::Same) {
    return {x, y};
  }
  return Vector2Int{x, y} + MapTools::GetDirectionStep(direction) * distance;
}

CellInfo* SceneInfo::GetNextCellInfo(int32_t x, int32_t y, Direction direction, int32_t distance) {
  return GetCellInfo(GetNextPosition(x, y, direction, distance));
}

std::vector<Vector2Int> SceneInfo::GetLinePositionList(int32_t x, int32_t y, Direction direction,
                                                       int32_t length) {
  std::vector<Vector2Int> positions;
  if (length <= 0) {
    return positions;
  }
  positions.reserve(static_cast<size_t>(length));
  for (int32_t i = 0; i < length; ++i) {
    // For Direction::Same the start is repeated length times.
    positions.push_back(GetNextPosition(x, y, direction, i));
  }
  return positions;
}

std::vector<CellInfo*> SceneInfo::GetLineCellInfoList(int32_t x, int32_t y, Direction direction,
                                                      int32_t length) {
  return GetCellInfoList(GetLinePositionList(x, y, direction, length));
}

std::vector<CellInfo*> SceneInfo::GetCellInfoList(const std::vector<Vector2Int>& positionList) {
  std::vector<CellInfo*> cells;
  cells.reserve(positionList.size());
  for (Vector2Int p : positionList) {
    if (CellInfo* cell = GetCellInfo(p)) {
      cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<CellInfo*> SceneInfo::GetCellInfoList(const std::vector<Vector2Int>* positionList) {
  return positionList == nullptr ? std::vector<CellInfo*>{} : GetCellInfoList(*positionList);
}

std::vector<CellInfo*> SceneInfo::GetCircleCellInfoList(int32_t x, int32_t y, int32_t distance) {
  std::vector<CellInfo*> cells;
  if (distance < 0) {
    return cells;
  }
  if (distance == 0) {
    if (CellInfo* cell = GetCellInfo(x, y)) {
      cells.push_back(cell);
    }
    return cells;
  }
  // Off-grid cells are left out, so near an edge fewer than eight come back and an index does not
  // tell the direction.
  for (Direction d : kStarOrder) {
    if (CellInfo* cell = GetNextCellInfo(x, y, d, distance)) {
      cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<CellInfo*> SceneInfo::GetAreaCellInfoList(int32_t x, int32_t y, int32_t range) {
  std::vector<CellInfo*> cells;
  if (range < 0) {
    return cells;
  }
  cells = GetCircleCellInfoList(x, y, 0);
  // Ranges 0 and 1 both give the centre alone; range 3 adds the stars at distances 1 and 2, at
  // most 1 + 8 + 8 = 17 cells. Cells between the eight rays are not included.
  for (int32_t distance = 1; distance < range; ++distance) {
    std::vector<CellInfo*> circle = GetCircleCellInfoList(x, y, distance);
    cells.insert(cells.end(), circle.begin(), circle.end());
  }
  return cells;
}

std::vector<CellInfo*> SceneInfo::GetAreaCellInfoList(int32_t startX, int32_t startY, int32_t areaWidth,
                                                      int32_t areaHeight) {
  std::vector<CellInfo*> cells;
  if (areaWidth <= 0 || areaHeight <= 0) {
    return cells;
  }
  // 64-bit bounds: a rectangle reaching past the largest grid position must neither wrap
  // around nor run for ever.
  int64_t fromX = startX;
  int64_t fromY = startY;
  int64_t toX = fromX + areaWidth;
  int64_t toY = fromY + areaHeight;
  // The limit is 65536 positions: 256 × 256 is still listed in full with its nulls, while 257 ×
  // 256 is cut to the grid. After a cut, an index into the result no longer matches a place in the
  // requested rectangle.
  if (static_cast<int64_t>(areaWidth) * areaHeight > MaxAreaCells) {
    // Too large to list position by position: only its part on the grid, which is all any
    // caller uses.
    fromX = std::max<int64_t>(fromX, 0);
    fromY = std::max<int64_t>(fromY, 0);
    toX = std::min<int64_t>(toX, width);
    toY = std::min<int64_t>(toY, height);
  }
  // Cutting can leave toX below fromX; without this test a negative product would become a huge
  // size in the cast.
  if (toX > fromX && toY > fromY) {
    cells.reserve(static_cast<size_t>((toX - fromX) * (toY - fromY)));
  }
  for (int64_t y = fromY; y < toY; ++y) {
    for (int64_t x = fromX; x < toX; ++x) {
      // A position past INT32_MAX wraps to a negative one in the cast, and GetCellInfo answers it
      // with null like other off-grid positions.
      cells.push_back(GetCellInfo(static_cast<int32_t>(x), static_cast<int32_t>(y)));
    }
  }
  return cells;
}

Direction SceneInfo::GetLeftPerpendicularDirection(Direction d) {
  return AddDirection(d, -2);
}
Direction SceneInfo::GetRightPerpendicularDirection(Direction d) {
  return AddDirection(d, 2);
}
Direction SceneInfo::GetOppositeDirection(Direction d) {
  return AddDirection(d, 4);
}
Direction SceneInfo::GetPreviousDirection(Direction d) {
  return AddDirection(d, -1);
}
Direction SceneInfo::GetNextDirection(Direction d) {
  return AddDirection(d, 1);
}

std::vector<Vector2Int> SceneInfo::GetPerpendicularLinePositionList(int32_t x, int32_t y, Direction d,
                                                                    int32_t width) {
  Vector2Int p = GetNextPosition(x, y, d, 1);
  // The line starts width / 2 steps to the left of the front cell and runs right. Width 3 gives
  // one cell on either side of it; width 4 gives two on the left and one on the right.
  p = GetNextPosition(p.x, p.y, GetLeftPerpendicularDirection(d), width / 2);
  return GetLinePositionList(p.x, p.y, GetRightPerpendicularDirection(d), width);
}

std::vector<Vector2Int> SceneInfo::GetOddPerpendicularLinePositionList(int32_t x, int32_t y, Direction d,
                                                                       int32_t width) {
  return GetPerpendicularLinePositionList(x, y, d, width);
}

std::optional<std::vector<Vector2Int>>
SceneInfo::GetEvenPerpendicularLinePositionList(int32_t x, int32_t y, Direction d, int32_t width) {
  if (width < 2) {
    return std::nullopt;
  }
  // With Up as (0, 1) and Right as (1, 0), take UpRight and width 3 from (0, 0). The odd line is
  // (0, 2), (1, 1), (2, 0). Here the start is one step Up, (0, 1), moved left by (3 − 2) / 2 = 0,
  // and the two positions are (0, 1) and (1, 0), which lie between the odd ones.
  Vector2Int p = GetNextPosition(x, y, GetPreviousDirection(d), 1);
  p = GetNextPosition(p.x, p.y, GetLeftPerpendicularDirection(d), (width - 2) / 2);
  return GetLinePositionList(p.x, p.y, GetRightPerpendicularDirection(d), width - 1);
}

std::vector<CellInfo*> SceneInfo::GetDirectionCellInfoList(int32_t x, int32_t y, Direction d, int32_t width,
                                                           int32_t height) {
  std::vector<Vector2Int> positions;
  auto appendDepth = [&](const std::vector<Vector2Int>& line) {
    for (Vector2Int q : line) {
      std::vector<Vector2Int> depth = GetLinePositionList(q.x, q.y, d, height);
      positions.insert(positions.end(), depth.begin(), depth.end());
    }
  };
  // The odd direction numbers are the diagonals. Cells of a diagonal line touch only at their
  // corners, so the even line is added to close the band: width 3 and height 2 give 3 × 2 + 2 × 2
  // = 10 positions.
  bool diagonal = (static_cast<uint8_t>(d) & 1U) != 0;
  appendDepth(GetOddPerpendicularLinePositionList(x, y, d, width));
  if (diagonal) {
    if (auto even = GetEvenPerpendicularLinePositionList(x, y, d, width)) {
      appendDepth(*even);
    }
  }
  return GetCellInfoList(positions);
}

bool SceneInfo::IsInSafeArea(int32_t x, int32_t y) const {
  for (const SafeAreaInfo& area : safeAreaInfoList) {
    if (area.IsInArea(x, y)) {
      return true;
    }
  }
  return false;
}

DoorInfo* SceneInfo::GetDoorInfo(int32_t doorId) {
  // The const overload does the search; the cast only gives back the write access this non-const
  // object already had.
  return const_cast<DoorInfo*>(static_cast<const SceneInfo*>(this)->GetDoorInfo(doorId));
}

const DoorInfo* SceneInfo::GetDoorInfo(int32_t doorId) const {
  for (const DoorInfo& door : drooInfoList) {
    if (door.id == doorId) {
      return &door;
    }
  }
  return nullptr;
}

std::optional<std::vector<CellInfo*>> SceneInfo::CheckAddActor(GridActor* actor) {
  if (actor == nullptr || !actor->GridHasData()) {
    return std::nullopt;
  }
  Vector2Int position = actor->GridPosition();
  Vector2Int size = actor->GridSize();
  std::vector<CellInfo*> cells = GetAreaCellInfoList(position.x, position.y, size.x, size.y);
  // A cell that already lists the actor is left as it is. A footprint of zero size gives an empty
  // list, not nullopt.
  for (CellInfo* cell : cells) {
    if (cell != nullptr) {
      cell->CheckAddActor(actor);
    }
  }
  return cells;
}

void SceneInfo::CheckRemoveActor(GridActor* actor) {
  // Without actor data there is no footprint to look up, so the handles stay listed until
  // ValidateActorList or ClearActorList drops them.
  if (actor == nullptr || !actor->GridHasData()) {
    return;
  }
  const Vector2Int position = actor->GridPosition();
  const Vector2Int size = actor->GridSize();
  // Only the footprint's cells on the grid can hold the actor.
  const int64_t fromX = std::max<int64_t>(position.x, 0);
  const int64_t fromY = std::max<int64_t>(position.y, 0);
  // Added in 64 bits, so that position plus size cannot wrap before it is cut to the grid.
  const int64_t toX = std::min<int64_t>(static_cast<int64_t>(position.x) + size.x, width);
  const int64_t toY = std::min<int64_t>(static_cast<int64_t>(position.y) + size.y, height);
  for (int64_t y = fromY; y < toY; ++y) {
    for (int64_t x = fromX; x < toX; ++x) {
      if (CellInfo* cell = GetCellInfo(static_cast<int32_t>(x), static_cast<int32_t>(y))) {
        cell->CheckRemoveActor(actor);
      }
    }
  }
}

void SceneInfo::ClearCellInfoActorList() {
  for (CellInfo& cell : cellInfoList) {
    cell.ClearActorList();
  }
}
