#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The neighbour offsets in the order the search lists them: x outer, y inner, centre skipped.
// Offset k and offset 7 − k point in opposite directions.
constexpr int32_t kOffsetX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int32_t kOffsetY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

constexpr int64_t kMinimumMargin = 32;

} // namespace

std::optional<std::vector<Vector2Int>> AStar::GetPath(int32_t startX, int32_t startY, int32_t endX,
                                                      int32_t endY, bool canWalkCorner) {
  std::vector<Vector2Int> path;
  if (!GetPath(startX, startY, endX, endY, canWalkCorner, path)) {
    return std::nullopt;
  }
  return path;
}

bool AStar::GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY, bool canWalkCorner,
                    std::vector<Vector2Int>& path) {
  path.clear();
  mCanWalkCorner = canWalkCorner;
  NextSearchStamp();
  mHeap.clear();
  mCloseCount = 0;
  Vector2Int start{startX, startY};
  Vector2Int target{endX, endY};
  // The plain search would expand the start, never see it in the open list again and end with
  // nothing after the whole reachable region; without a predicate that region has no end, so
  // the answer is given at once.
  if (start == target) {
    return false;
  }
  return Search(start, target, path);
}

int32_t AStar::CalculateCost(Vector2Int a, Vector2Int b) const {
  int32_t dx = std::abs(a.x - b.x);
  int32_t dy = std::abs(a.y - b.y);
  if (dx + dy == 2) {
    return dx == dy && mCanWalkCorner ? 14 : 10;
  }
  return 10 * (dx + dy);
}

bool AStar::Search(Vector2Int start, Vector2Int target, std::vector<Vector2Int>& path) {
  if (!EnsureInWindow(start.x, start.y)) {
    return false;
  }
  const uint32_t open = mBaseMark;
  const uint32_t closed = mBaseMark + 1;
  const uint32_t refused = mBaseMark + 2;
  const int32_t diagonalCost = mCanWalkCorner ? 14 : 10;
  // The start enters the open list with both costs 0 and without the predicate: it is normally
  // the walker's own, occupied cell.
  {
    int32_t index = IndexOf(start.x, start.y);
    Cell& cell = mCells[static_cast<size_t>(index)];
    cell = Cell{open, 0, 0, kNoParent, 0, -1};
    HeapPush(MakeEntry(0, 0, mOrder++, index));
  }
  // Every listed cell keeps its eight neighbours inside the window, so they are found by offset.
  int32_t offsets[8];
  auto computeOffsets = [&]() {
    for (int k = 0; k < 8; ++k) {
      offsets[k] = static_cast<int32_t>(kOffsetX[k] + kOffsetY[k] * mWindowWidth);
    }
  };
  computeOffsets();
  while (!mHeap.empty()) {
    int32_t current = HeapPop();
    Cell& center = mCells[static_cast<size_t>(current)];
    center.mark = closed;
    ++mCloseCount;
    const int32_t cx = static_cast<int32_t>(mOriginX + current % mWindowWidth);
    const int32_t cy = static_cast<int32_t>(mOriginY + current / mWindowWidth);
    const int32_t centerBegin = center.beginCost;
    bool found = false;
    for (int k = 0; k < 8; ++k) {
      int32_t index = current + offsets[k];
      Cell* cell = &mCells[static_cast<size_t>(index)];
      uint32_t mark = cell->mark;
      if (mark == closed || mark == refused) {
        continue;
      }
      int32_t beginCost = centerBegin + ((kOffsetX[k] != 0 && kOffsetY[k] != 0) ? diagonalCost : 10);
      // The neighbour remembers where it came from as the offset back to the centre.
      auto parent = static_cast<uint8_t>(7 - k);
      if (mark == open) {
        // A shorter way through the centre reconnects it; it keeps its place in the order of
        // insertion.
        if (beginCost < cell->beginCost) {
          cell->beginCost = beginCost;
          cell->parent = parent;
          SiftUp(static_cast<size_t>(cell->heapIndex),
                 MakeEntry(beginCost, cell->endCost, cell->order, index));
        }
        continue;
      }
      int32_t x = cx + kOffsetX[k];
      int32_t y = cy + kOffsetY[k];
      // A refusal is remembered for the rest of the search: the predicate's answer does not
      // change within one.
      if (!CanWalk(x, y)) {
        cell->mark = refused;
        continue;
      }
      if (!InWindow(static_cast<int64_t>(x) - 1, static_cast<int64_t>(y) - 1) ||
          !InWindow(static_cast<int64_t>(x) + 1, static_cast<int64_t>(y) + 1)) {
        if (!EnsureInWindow(x, y)) {
          return false;
        }
        computeOffsets();
        current = IndexOf(cx, cy);
        index = IndexOf(x, y);
        cell = &mCells[static_cast<size_t>(index)];
      }
      int32_t endCost = CalculateCost({x, y}, target);
      *cell = Cell{open, beginCost, endCost, parent, mOrder, -1};
      HeapPush(MakeEntry(beginCost, endCost, mOrder++, index));
      found = found || (x == target.x && y == target.y);
    }
    if (found) {
      Vector2Int p = target;
      while (p != start) {
        path.push_back(p);
        const Cell& cell = mCells[static_cast<size_t>(IndexOf(p.x, p.y))];
        p = {p.x + kOffsetX[cell.parent], p.y + kOffsetY[cell.parent]};
      }
      std::reverse(path.begin(), path.end());
      return true;
    }
  }
  return false;
}

uint8_t AStar::StateAt(int32_t x, int32_t y) const {
  if (mBaseMark == 0 || !InWindow(x, y)) {
    return kUntouched;
  }
  uint32_t mark = mCells[static_cast<size_t>(IndexOf(x, y))].mark;
  if (mark == mBaseMark) {
    return kOpen;
  }
  return mark == mBaseMark + 1 ? kClosed : kUntouched;
}

std::optional<ANode> AStar::NodeAt(int32_t x, int32_t y, uint8_t state) const {
  if (StateAt(x, y) != state) {
    return std::nullopt;
  }
  const Cell& cell = mCells[static_cast<size_t>(IndexOf(x, y))];
  ANode node({x, y});
  node.beginCost = cell.beginCost;
  node.endCost = cell.endCost;
  node.hasPrevious = cell.parent != kNoParent;
  node.previousPosition =
      node.hasPrevious ? Vector2Int{x + kOffsetX[cell.parent], y + kOffsetY[cell.parent]} : Vector2Int{x, y};
  return node;
}

std::optional<ANode> AStar::GetOpenNode(int32_t x, int32_t y) const {
  return NodeAt(x, y, kOpen);
}

std::optional<ANode> AStar::GetCloseNode(int32_t x, int32_t y) const {
  return NodeAt(x, y, kClosed);
}

void AStar::NextSearchStamp() {
  // Marks of earlier searches lie below the new base; when the numbers run out every cell is
  // reset once.
  if (mBaseMark > UINT32_MAX - 6) {
    for (Cell& cell : mCells) {
      cell.mark = 0;
    }
    mBaseMark = 0;
  }
  mBaseMark += 3;
  mOrder = 0;
}

bool AStar::EnsureInWindow(int32_t x, int32_t y) {
  int64_t minX = static_cast<int64_t>(x) - 1;
  int64_t minY = static_cast<int64_t>(y) - 1;
  int64_t maxX = static_cast<int64_t>(x) + 1;
  int64_t maxY = static_cast<int64_t>(y) + 1;
  if (InWindow(minX, minY) && InWindow(maxX, maxY)) {
    return true;
  }
  // Grow with room to spare so a search that keeps leaving the window reallocates only a few times.
  int64_t marginX = std::max(kMinimumMargin, mWindowWidth / 2);
  int64_t marginY = std::max(kMinimumMargin, mWindowHeight / 2);
  bool empty = mWindowWidth == 0;
  int64_t newMinX = empty ? minX - marginX : (minX < mOriginX ? minX - marginX : mOriginX);
  int64_t newMinY = empty ? minY - marginY : (minY < mOriginY ? minY - marginY : mOriginY);
  int64_t newMaxX = empty ? maxX + marginX
                          : (maxX >= mOriginX + mWindowWidth ? maxX + marginX : mOriginX + mWindowWidth - 1);
  int64_t newMaxY = empty
                        ? maxY + marginY
                        : (maxY >= mOriginY + mWindowHeight ? maxY + marginY : mOriginY + mWindowHeight - 1);
  int64_t width = newMaxX - newMinX + 1;
  int64_t height = newMaxY - newMinY + 1;
  if (width * height > kMaxWindowCells) {
    Engine::Log::ErrorF(
        "Path search from a cell near ({0}, {1}) covers more than {2} cells; no path is given. "
        "Give the path finder a predicate that bounds the grid.",
        x, y, kMaxWindowCells);
    return false;
  }
  std::vector<Cell> cells(static_cast<size_t>(width * height));
  for (int64_t oy = 0; oy < mWindowHeight; ++oy) {
    for (int64_t ox = 0; ox < mWindowWidth; ++ox) {
      const Cell& old = mCells[static_cast<size_t>(ox + oy * mWindowWidth)];
      if (old.mark >= mBaseMark) {
        cells[static_cast<size_t>((mOriginX + ox - newMinX) + (mOriginY + oy - newMinY) * width)] = old;
      }
    }
  }
  // Moving every entry's cell keeps the heap's order: the cell takes no part in it.
  for (HeapEntry& entry : mHeap) {
    int64_t ex = mOriginX + CellOf(entry) % mWindowWidth;
    int64_t ey = mOriginY + CellOf(entry) / mWindowWidth;
    entry = WithCell(entry, static_cast<int32_t>((ex - newMinX) + (ey - newMinY) * width));
  }
  mCells = std::move(cells);
  mOriginX = newMinX;
  mOriginY = newMinY;
  mWindowWidth = width;
  mWindowHeight = height;
  return true;
}

void AStar::HeapPush(HeapEntry entry) {
  mHeap.push_back(entry);
  SiftUp(mHeap.size() - 1, entry);
}

void AStar::SiftUp(size_t position, HeapEntry entry) {
  while (position > 0) {
    size_t parent = (position - 1) / 2;
    if (!(entry < mHeap[parent])) {
      break;
    }
    mHeap[position] = mHeap[parent];
    mCells[static_cast<size_t>(CellOf(mHeap[position]))].heapIndex = static_cast<int32_t>(position);
    position = parent;
  }
  mHeap[position] = entry;
  mCells[static_cast<size_t>(CellOf(entry))].heapIndex = static_cast<int32_t>(position);
}

int32_t AStar::HeapPop() {
  int32_t top = CellOf(mHeap.front());
  HeapEntry last = mHeap.back();
  mHeap.pop_back();
  size_t size = mHeap.size();
  if (size == 0) {
    return top;
  }
  // Move the hole down to a leaf along the smaller children, then let the last entry rise from
  // there: about one comparison per level instead of two.
  size_t position = 0;
  size_t child = 1;
  while (child + 1 < size) {
    child += mHeap[child + 1] < mHeap[child] ? 1 : 0;
    mHeap[position] = mHeap[child];
    mCells[static_cast<size_t>(CellOf(mHeap[position]))].heapIndex = static_cast<int32_t>(position);
    position = child;
    child = 2 * position + 1;
  }
  if (child < size) {
    mHeap[position] = mHeap[child];
    mCells[static_cast<size_t>(CellOf(mHeap[position]))].heapIndex = static_cast<int32_t>(position);
    position = child;
  }
  SiftUp(position, last);
  return top;
}
