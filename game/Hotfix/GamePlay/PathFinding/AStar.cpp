#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// The neighbour offsets in the order the search lists them: x outer, y inner, centre skipped.
// Offset k and offset 7 − k point in opposite directions.
constexpr int32_t kOffsetX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int32_t kOffsetY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int32_t kStepIsDiagonal[8] = {1, 0, 1, 0, 0, 1, 0, 1};

constexpr int64_t kMinimumMargin = 16;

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
  const uint8_t open = mBaseMark;
  const auto closed = static_cast<uint8_t>(mBaseMark + 1);
  const auto refused = static_cast<uint8_t>(mBaseMark + 2);
  const int32_t diagonalCost = mCanWalkCorner ? 14 : 10;
  // The start enters the open list with both costs 0 and without the predicate: it is normally
  // the walker's own, occupied cell.
  {
    int32_t index = IndexOf(start.x, start.y);
    mMarks[static_cast<size_t>(index)] = open;
    mCells[static_cast<size_t>(index)] = Cell{0, 0, 0, -1, start.x, start.y, kNoParent};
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
  // The cells first listed by the latest expansion wait here before entering the heap: the best of
  // them is very often the next to expand, and then it never needs to enter the heap at all.
  struct Fresh {
    HeapEntry entry;
    Vector2Int position; // to find the cell again should the window grow meanwhile
  };
  Fresh fresh[8];
  bool hasHeld = false;
  int32_t held = -1;
  while (hasHeld || !mHeap.empty()) {
    int32_t current = hasHeld ? held : HeapPop();
    hasHeld = false;
    const Cell& center = mCells[static_cast<size_t>(current)];
    mMarks[static_cast<size_t>(current)] = closed;
    ++mCloseCount;
    const int32_t cx = center.x;
    const int32_t cy = center.y;
    const int32_t centerBegin = center.beginCost;
    bool found = false;
    int freshCount = 0;
    int best = 0; // the smallest fresh entry
    // Sort the neighbours into open and untouched ones without a branch per neighbour (closed
    // and refused ones need nothing); then visit each kind in the listing order.
    unsigned openMask = 0;
    unsigned newMask = 0;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
      auto relative = static_cast<uint8_t>(mMarks[static_cast<size_t>(current + offsets[k])] - open);
      openMask |= static_cast<unsigned>(relative == 0) << k;
      newMask |= static_cast<unsigned>(relative > 2) << k;
    }
    for (unsigned mask = openMask; mask != 0; mask &= mask - 1) {
      int k = std::countr_zero(mask);
      int32_t index = current + offsets[k];
      Cell& cell = mCells[static_cast<size_t>(index)];
      int32_t beginCost = centerBegin + kStepIsDiagonal[k] * diagonalCost + (1 - kStepIsDiagonal[k]) * 10;
      // A shorter way through the centre reconnects it; it keeps its place in the order of
      // insertion. The neighbour remembers where it came from as the offset back to the centre.
      if (beginCost < cell.beginCost) {
        cell.beginCost = beginCost;
        cell.parent = static_cast<uint8_t>(7 - k);
        SiftUp(static_cast<size_t>(cell.heapIndex), MakeEntry(beginCost, cell.endCost, cell.order, index));
      }
    }
    for (unsigned mask = newMask; mask != 0; mask &= mask - 1) {
      int k = std::countr_zero(mask);
      int32_t index = current + offsets[k];
      int32_t x = cx + kOffsetX[k];
      int32_t y = cy + kOffsetY[k];
      // A refusal is remembered for the rest of the search: the predicate's answer does not
      // change within one.
      if (!CanWalk(x, y)) {
        mMarks[static_cast<size_t>(index)] = refused;
        continue;
      }
      // Inside the window's interior the cell's own neighbours are in the window too.
      if (static_cast<uint64_t>(static_cast<int64_t>(x) - mOriginX - 1) >=
              static_cast<uint64_t>(mWindowWidth - 2) ||
          static_cast<uint64_t>(static_cast<int64_t>(y) - mOriginY - 1) >=
              static_cast<uint64_t>(mWindowHeight - 2)) {
        if (!EnsureInWindow(x, y)) {
          return false;
        }
        computeOffsets();
        current = IndexOf(cx, cy);
        index = IndexOf(x, y);
        for (int i = 0; i < freshCount; ++i) {
          fresh[i].entry = WithCell(fresh[i].entry, IndexOf(fresh[i].position.x, fresh[i].position.y));
        }
      }
      int32_t beginCost = centerBegin + kStepIsDiagonal[k] * diagonalCost + (1 - kStepIsDiagonal[k]) * 10;
      int32_t endCost = CalculateCost({x, y}, target);
      mMarks[static_cast<size_t>(index)] = open;
      mCells[static_cast<size_t>(index)] =
          Cell{beginCost, endCost, mOrder, -1, x, y, static_cast<uint8_t>(7 - k)};
      HeapEntry entry = MakeEntry(beginCost, endCost, mOrder++, index);
      best = (freshCount == 0 || entry < fresh[best].entry) ? freshCount : best;
      fresh[freshCount++] = Fresh{entry, {x, y}};
      found |= (x == target.x) & (y == target.y);
    }
    if (found) {
      for (int32_t index = IndexOf(target.x, target.y);;) {
        const Cell& cell = mCells[static_cast<size_t>(index)];
        if (cell.parent == kNoParent) {
          break;
        }
        path.push_back({cell.x, cell.y});
        index += offsets[cell.parent];
      }
      std::reverse(path.begin(), path.end());
      return true;
    }
    if (freshCount > 0) {
      // Held back only when it comes before everything in the heap, so the order stays exact.
      hasHeld = mHeap.empty() || fresh[best].entry < mHeap.front();
      for (int i = 0; i < freshCount; ++i) {
        if (hasHeld && i == best) {
          held = CellOf(fresh[i].entry);
        } else {
          HeapPush(fresh[i].entry);
        }
      }
    }
  }
  return false;
}

uint8_t AStar::StateAt(int32_t x, int32_t y) const {
  if (mBaseMark == 0 || !InWindow(x, y)) {
    return kUntouched;
  }
  uint8_t mark = mMarks[static_cast<size_t>(IndexOf(x, y))];
  if (mark == mBaseMark) {
    return kOpen;
  }
  return mark == static_cast<uint8_t>(mBaseMark + 1) ? kClosed : kUntouched;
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
  if (mBaseMark > UINT8_MAX - 5) {
    std::fill(mMarks.begin(), mMarks.end(), uint8_t{0});
    mBaseMark = 0;
  }
  mBaseMark = static_cast<uint8_t>(mBaseMark + 3);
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
  int64_t marginX = std::max(kMinimumMargin, mWindowWidth / 4);
  int64_t marginY = std::max(kMinimumMargin, mWindowHeight / 4);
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
  std::vector<uint8_t> marks(cells.size(), uint8_t{0});
  for (int64_t oy = 0; oy < mWindowHeight; ++oy) {
    for (int64_t ox = 0; ox < mWindowWidth; ++ox) {
      auto from = static_cast<size_t>(ox + oy * mWindowWidth);
      if (mMarks[from] >= mBaseMark) {
        auto to = static_cast<size_t>((mOriginX + ox - newMinX) + (mOriginY + oy - newMinY) * width);
        cells[to] = mCells[from];
        marks[to] = mMarks[from];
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
  mMarks = std::move(marks);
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

// The open list is a four-way heap: half the depth of a binary one, and the smallest of four
// children is found without branching on the order.
void AStar::SiftUp(size_t position, HeapEntry entry) {
  while (position > 0) {
    size_t parent = (position - 1) / 4;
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
  // Move the hole down along the smallest children while the last entry is larger than them.
  size_t position = 0;
  while (true) {
    size_t first = 4 * position + 1;
    if (first >= size) {
      break;
    }
    size_t best = first;
    HeapEntry bestEntry = mHeap[first];
    if (first + 3 < size) {
      // A full family: two pairs, then their winners, keeping the chain of comparisons short.
      HeapEntry b = mHeap[first + 1];
      HeapEntry c = mHeap[first + 2];
      HeapEntry d = mHeap[first + 3];
      bool bWins = b < bestEntry;
      size_t left = bWins ? first + 1 : first;
      HeapEntry leftEntry = bWins ? b : bestEntry;
      // The compiler turns this choice into a jump that the heap's order makes unpredictable; a
      // mask keeps it straight.
      auto dWins = static_cast<size_t>(d < c);
      size_t right = first + 2 + dWins;
      HeapEntry dMask = -static_cast<HeapEntry>(dWins);
      HeapEntry rightEntry = (d & dMask) | (c & ~dMask);
      bool rightWins = rightEntry < leftEntry;
      best = rightWins ? right : left;
      bestEntry = rightWins ? rightEntry : leftEntry;
    } else {
      for (size_t c = first + 1; c < size; ++c) {
        if (mHeap[c] < bestEntry) {
          best = c;
          bestEntry = mHeap[c];
        }
      }
    }
    if (!(bestEntry < last)) {
      break;
    }
    mHeap[position] = bestEntry;
    mCells[static_cast<size_t>(CellOf(mHeap[position]))].heapIndex = static_cast<int32_t>(position);
    position = best;
  }
  mHeap[position] = last;
  mCells[static_cast<size_t>(CellOf(last))].heapIndex = static_cast<int32_t>(position);
  return top;
}
