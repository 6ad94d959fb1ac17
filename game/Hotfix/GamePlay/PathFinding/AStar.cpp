/*
 * Keeps the books of a grid path search. A window of cells holds one mark per cell, telling
 * whether the current search has it open or closed, and a number leading to its node with costs
 * and parent direction. BeginSearch makes old marks stale, AddStart enters the first node,
 * EnsureInWindow enlarges the window as the search spreads, and WalkBack turns parent directions
 * into a path. The node queries read the same marks, so they describe the latest search until
 * another begins.
 */
#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int64_t kMinimumMargin = 16;

} // namespace

using AStarNeighbours::kMarkPadding;
using AStarNeighbours::kOffsetX;
using AStarNeighbours::kOffsetY;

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
  if (!mPredicateFunc) {
    // Without a predicate no cell is refused, so the window limit in EnsureInWindow is the only
    // edge the grid has.
    return GetPath(startX, startY, endX, endY, canWalkCorner, path, [](int32_t, int32_t) { return true; });
  }
  const PredicateFunc& predicate = mPredicateFunc;
  return GetPath(startX, startY, endX, endY, canWalkCorner, path,
                 [&predicate](int32_t x, int32_t y) { return predicate(x, y); });
}

// A straight step costs 10. Cells 3 apart in x and 1 in y give 40, and a diagonal neighbour gives
// 14 when corners may be walked.
int32_t AStar::CalculateCost(Vector2Int a, Vector2Int b) const {
  int32_t dx = std::abs(a.x - b.x);
  int32_t dy = std::abs(a.y - b.y);
  if (dx + dy == 2) {
    return dx == dy && mCanWalkCorner ? 14 : 10;
  }
  return 10 * (dx + dy);
}

void AStar::BeginSearch() {
  NextSearchStamp();
  mBuckets.Clear();
  mWideHeap.Clear();
  mCloseCount = 0;
}

// The start enters the open list with both costs 0 and without the predicate: it is normally the
// walker's own, occupied cell.
void AStar::AddStart(Vector2Int start) {
  // The start must already lie inside the window, as the index is used unchecked.
  int32_t index = IndexOf(start.x, start.y);
  mMarks[static_cast<size_t>(index)] = mBaseMark;
  mCellNodes[static_cast<size_t>(index)] = 0;
  mNodes[0] = Node{index, start.x, start.y, 0, 0, kNoParent};
  mNodeCount = 1;
}

void AStar::WalkBack(int32_t targetCell, const int32_t* offsets, std::vector<Vector2Int>& path) const {
  // Each parent value picks the index offset that leads back one cell. The offsets must fit the
  // current window width: in a window 40 wide, one row is 40 indices. The loop ends at the start
  // without adding it, so a target equal to the start adds nothing.
  for (int32_t index = targetCell;;) {
    const Node& node = mNodes[mCellNodes[static_cast<size_t>(index)]];
    if (node.parent == kNoParent) {
      break;
    }
    path.push_back({node.x, node.y});
    index += offsets[node.parent];
  }
  // Cells were collected from the target backwards. The whole vector is turned round, so it must
  // be empty on entry.
  std::reverse(path.begin(), path.end());
}

uint8_t AStar::StateAt(int32_t x, int32_t y) const {
  // Base 0 means that no search has begun; without this test, blank marks would equal the base and
  // read as open.
  if (mBaseMark == 0 || !InWindow(x, y)) {
    return kUntouched;
  }
  uint8_t mark = mMarks[static_cast<size_t>(IndexOf(x, y))];
  if (mark == mBaseMark) {
    return kOpen;
  }
  // With base 6, mark 6 is open and 7 is closed; any other value counts as untouched.
  return mark == static_cast<uint8_t>(mBaseMark + 1) ? kClosed : kUntouched;
}

std::optional<ANode> AStar::NodeAt(int32_t x, int32_t y, uint8_t state) const {
  if (StateAt(x, y) != state) {
    return std::nullopt;
  }
  const Node& listed = mNodes[mCellNodes[static_cast<size_t>(IndexOf(x, y))]];
  ANode node({x, y});
  node.beginCost = listed.beginCost;
  node.endCost = listed.endCost;
  node.hasPrevious = listed.parent != kNoParent;
  node.previousPosition = node.hasPrevious
                              ? Vector2Int{x + kOffsetX[listed.parent], y + kOffsetY[listed.parent]}
                              : Vector2Int{x, y};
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
  // Steps of three keep the marks of different searches apart. From 0 the bases run 3, 6 and so on
  // to 252; the next search wipes the marks and starts at 3 again, so no mark overflows a byte.
  mBaseMark = static_cast<uint8_t>(mBaseMark + 3);
  mNodeCount = 0;
}

bool AStar::EnsureInWindow(int32_t x, int32_t y) {
  // The window must hold the cell and its whole ring of neighbours. The 64-bit sums keep cells at
  // the ends of the int32_t range from overflowing.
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
  // Only a side that was crossed moves. For x = 5 an empty window becomes -12 to 22, 35 wide; x =
  // 22 then needs 23, so the right side moves to 39 and the left stays.
  int64_t newMinX = empty ? minX - marginX : (minX < mOriginX ? minX - marginX : mOriginX);
  int64_t newMinY = empty ? minY - marginY : (minY < mOriginY ? minY - marginY : mOriginY);
  int64_t newMaxX = empty ? maxX + marginX
                          : (maxX >= mOriginX + mWindowWidth ? maxX + marginX : mOriginX + mWindowWidth - 1);
  int64_t newMaxY = empty
                        ? maxY + marginY
                        : (maxY >= mOriginY + mWindowHeight ? maxY + marginY : mOriginY + mWindowHeight - 1);
  int64_t width = newMaxX - newMinX + 1;
  int64_t height = newMaxY - newMinY + 1;
  // Tested before anything is allocated or changed, so a refusal leaves the old window intact.
  if (width * height > kMaxWindowCells) {
    Engine::Log::ErrorF(
        "Path search from a cell near ({0}, {1}) covers more than {2} cells; no path is given. "
        "Give the path finder a predicate that bounds the grid.",
        x, y, kMaxWindowCells);
    return false;
  }
  std::vector<uint8_t> marks(static_cast<size_t>(width * height) + kMarkPadding, uint8_t{0});
  std::vector<uint32_t> cellNodes(static_cast<size_t>(width * height), 0U);
  for (int64_t oy = 0; oy < mWindowHeight; ++oy) {
    for (int64_t ox = 0; ox < mWindowWidth; ++ox) {
      auto from = static_cast<size_t>(ox + oy * mWindowWidth);
      // Marks below the base belong to earlier searches; they are not copied, and their cells
      // start at 0 in the new window.
      if (mMarks[from] >= mBaseMark) {
        auto to = static_cast<size_t>((mOriginX + ox - newMinX) + (mOriginY + oy - newMinY) * width);
        cellNodes[to] = mCellNodes[from];
        marks[to] = mMarks[from];
      }
    }
  }
  // The heap holds node numbers, not cells: only the nodes learn their new cells.
  for (uint32_t number = 0; number < mNodeCount; ++number) {
    Node& node = mNodes[number];
    node.cell = static_cast<int32_t>((node.x - newMinX) + (node.y - newMinY) * width);
  }
  // Cell indices and offsets worked out before this point no longer fit, because both depend on
  // the window's origin and width.
  mMarks = std::move(marks);
  mCellNodes = std::move(cellNodes);
  mOriginX = newMinX;
  mOriginY = newMinY;
  mWindowWidth = width;
  mWindowHeight = height;
  return true;
}
