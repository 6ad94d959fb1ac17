#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The neighbour offsets in the order the search lists them: x outer, y inner, centre skipped.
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
  // The start enters the open list with both costs 0 and without the predicate: it is normally
  // the walker's own, occupied cell.
  {
    Cell& cell = mCells[static_cast<size_t>(IndexOf(start.x, start.y))];
    cell = Cell{mStamp, mOrder++, 0, 0, -1, kOpen, kNoParent};
    HeapPush(IndexOf(start.x, start.y));
  }
  while (!mHeap.empty()) {
    int32_t current = HeapPop();
    Cell& center = mCells[static_cast<size_t>(current)];
    center.state = kClosed;
    ++mCloseCount;
    int32_t cx = static_cast<int32_t>(mOriginX + current % mWindowWidth);
    int32_t cy = static_cast<int32_t>(mOriginY + current / mWindowWidth);
    int32_t centerBegin = center.beginCost;
    bool found = false;
    for (int k = 0; k < 8; ++k) {
      int32_t x = cx + kOffsetX[k];
      int32_t y = cy + kOffsetY[k];
      if (InWindow(x, y)) {
        const Cell& cell = mCells[static_cast<size_t>(IndexOf(x, y))];
        if (cell.stamp == mStamp && cell.state == kClosed) {
          continue;
        }
      }
      if (!CanWalk(x, y)) {
        continue;
      }
      if (!EnsureInWindow(x, y)) {
        return false;
      }
      int32_t index = IndexOf(x, y);
      Cell& cell = mCells[static_cast<size_t>(index)];
      Vector2Int position{x, y};
      int32_t beginCost = centerBegin + CalculateCost({cx, cy}, position);
      // The neighbour remembers where it came from as the offset back to the centre.
      auto parent = static_cast<uint8_t>(7 - k);
      if (cell.stamp == mStamp) {
        // Already open: a shorter way through the centre reconnects it; its place in the order of
        // insertion stays.
        if (beginCost < cell.beginCost) {
          cell.beginCost = beginCost;
          cell.parent = parent;
          SiftUp(cell.heapIndex);
        }
        continue;
      }
      cell = Cell{mStamp, mOrder++, beginCost, CalculateCost(position, target), -1, kOpen, parent};
      HeapPush(index);
      found = found || position == target;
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
  if (mStamp == 0 || !InWindow(x, y)) {
    return kUntouched;
  }
  const Cell& cell = mCells[static_cast<size_t>(IndexOf(x, y))];
  return cell.stamp == mStamp ? cell.state : kUntouched;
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
  if (++mStamp == 0) {
    for (Cell& cell : mCells) {
      cell.stamp = 0;
    }
    mStamp = 1;
  }
  mOrder = 0;
}

bool AStar::EnsureInWindow(int32_t x, int32_t y) {
  if (InWindow(x, y)) {
    return true;
  }
  int64_t minX = x;
  int64_t minY = y;
  int64_t maxX = x;
  int64_t maxY = y;
  if (mWindowWidth > 0) {
    minX = std::min(minX, mOriginX);
    minY = std::min(minY, mOriginY);
    maxX = std::max(maxX, mOriginX + mWindowWidth - 1);
    maxY = std::max(maxY, mOriginY + mWindowHeight - 1);
  }
  // Grow with room to spare so a search that keeps leaving the window reallocates only a few times.
  int64_t marginX = std::max(kMinimumMargin, mWindowWidth / 2);
  int64_t marginY = std::max(kMinimumMargin, mWindowHeight / 2);
  if (x < mOriginX || mWindowWidth == 0) {
    minX -= marginX;
  }
  if (x >= mOriginX + mWindowWidth || mWindowWidth == 0) {
    maxX += marginX;
  }
  if (y < mOriginY || mWindowHeight == 0) {
    minY -= marginY;
  }
  if (y >= mOriginY + mWindowHeight || mWindowHeight == 0) {
    maxY += marginY;
  }
  int64_t width = maxX - minX + 1;
  int64_t height = maxY - minY + 1;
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
      if (old.stamp == mStamp) {
        cells[static_cast<size_t>((mOriginX + ox - minX) + (mOriginY + oy - minY) * width)] = old;
      }
    }
  }
  for (int32_t& entry : mHeap) {
    int64_t ex = mOriginX + entry % mWindowWidth;
    int64_t ey = mOriginY + entry / mWindowWidth;
    entry = static_cast<int32_t>((ex - minX) + (ey - minY) * width);
  }
  mCells = std::move(cells);
  mOriginX = minX;
  mOriginY = minY;
  mWindowWidth = width;
  mWindowHeight = height;
  return true;
}

bool AStar::Less(int32_t a, int32_t b) const {
  const Cell& ca = mCells[static_cast<size_t>(a)];
  const Cell& cb = mCells[static_cast<size_t>(b)];
  int32_t ta = ca.beginCost + ca.endCost;
  int32_t tb = cb.beginCost + cb.endCost;
  if (ta != tb) {
    return ta < tb;
  }
  if (ca.endCost != cb.endCost) {
    return ca.endCost < cb.endCost;
  }
  return ca.order > cb.order;
}

void AStar::HeapPush(int32_t cell) {
  mHeap.push_back(cell);
  mCells[static_cast<size_t>(cell)].heapIndex = static_cast<int32_t>(mHeap.size() - 1);
  SiftUp(static_cast<int32_t>(mHeap.size() - 1));
}

int32_t AStar::HeapPop() {
  int32_t top = mHeap.front();
  mHeap.front() = mHeap.back();
  mCells[static_cast<size_t>(mHeap.front())].heapIndex = 0;
  mHeap.pop_back();
  if (!mHeap.empty()) {
    SiftDown(0);
  }
  mCells[static_cast<size_t>(top)].heapIndex = -1;
  return top;
}

void AStar::SiftUp(int32_t position) {
  int32_t item = mHeap[static_cast<size_t>(position)];
  while (position > 0) {
    int32_t parent = (position - 1) / 2;
    int32_t parentItem = mHeap[static_cast<size_t>(parent)];
    if (!Less(item, parentItem)) {
      break;
    }
    mHeap[static_cast<size_t>(position)] = parentItem;
    mCells[static_cast<size_t>(parentItem)].heapIndex = position;
    position = parent;
  }
  mHeap[static_cast<size_t>(position)] = item;
  mCells[static_cast<size_t>(item)].heapIndex = position;
}

void AStar::SiftDown(int32_t position) {
  auto size = static_cast<int32_t>(mHeap.size());
  int32_t item = mHeap[static_cast<size_t>(position)];
  while (true) {
    int32_t child = 2 * position + 1;
    if (child >= size) {
      break;
    }
    if (child + 1 < size && Less(mHeap[static_cast<size_t>(child + 1)], mHeap[static_cast<size_t>(child)])) {
      ++child;
    }
    int32_t childItem = mHeap[static_cast<size_t>(child)];
    if (!Less(childItem, item)) {
      break;
    }
    mHeap[static_cast<size_t>(position)] = childItem;
    mCells[static_cast<size_t>(childItem)].heapIndex = position;
    position = child;
  }
  mHeap[static_cast<size_t>(position)] = item;
  mCells[static_cast<size_t>(item)].heapIndex = position;
}
