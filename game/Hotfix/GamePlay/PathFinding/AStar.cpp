#include "game/Hotfix/GamePlay/PathFinding/AStar.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

// The neighbour offsets in the order the search lists them: x outer, y inner, centre skipped.
// Offset k and offset 7 − k point in opposite directions.
constexpr int32_t kOffsetX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int32_t kOffsetY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int32_t kStepIsDiagonal[8] = {1, 0, 1, 0, 0, 1, 0, 1};

constexpr int64_t kMinimumMargin = 16;

// The neighbour tests read three rows of marks at once; the topmost row's read reaches one byte
// past the window's last cell.
constexpr size_t kMarkPadding = 4;

static_assert(std::endian::native == std::endian::little,
              "the neighbour marks are read several to a word, lowest address in the lowest byte");

// The eight neighbours' marks as one number, lowest byte first: the row below (x − 1, x, x + 1),
// the centre's own row without the centre (x − 1, x + 1), the row above (x − 1, x, x + 1).
uint64_t GatherMarks(const uint8_t* center, int64_t width) {
  uint32_t below = 0;
  uint32_t middle = 0;
  uint32_t above = 0;
  std::memcpy(&below, center - width - 1, sizeof below);
  std::memcpy(&middle, center - 1, sizeof middle);
  std::memcpy(&above, center + width - 1, sizeof above);
  uint64_t sides = (middle & 0xFFU) | ((middle >> 8U) & 0xFF00U);
  return (below & 0xFFFFFFU) | (sides << 24U) | (static_cast<uint64_t>(above & 0xFFFFFFU) << 40U);
}

// Gathered byte i is listed as neighbour kRowToListing[i].
constexpr int kListingOfRowByte[8] = {0, 3, 5, 1, 6, 2, 4, 7};
constexpr auto kRowToListing = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < 8; ++i) {
      table[bits] = static_cast<uint8_t>(table[bits] | (((bits >> i) & 1U) << kListingOfRowByte[i]));
    }
  }
  return table;
}();

constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kHigh = 0x8080808080808080ULL;

// One bit per byte whose top bit is set, byte i to bit i.
unsigned TopBits(uint64_t bytes) {
  return static_cast<unsigned>((((bytes >> 7U) & kEveryByte) * 0x0102040810204080ULL) >> 56U);
}

struct NeighbourKinds {
  unsigned open;      // bit k: neighbour k is in the open list
  unsigned untouched; // bit k: neighbour k is neither listed nor refused yet
};

// Sorts the gathered marks into kinds, all eight bytes at once: the mark minus the search's base
// is 0 for open, 1 closed, 2 refused and above that (wrapping) for marks of earlier searches.
NeighbourKinds Classify(uint64_t marks, uint8_t open) {
  uint64_t base = kEveryByte * open;
  uint64_t relative = ((marks | kHigh) - (base & kLow7)) ^ ((marks ^ ~base) & kHigh);
  uint64_t isZero = ~(((relative & kLow7) + kLow7) | relative | kLow7);
  uint64_t atLeastThree = (((relative & kLow7) + kEveryByte * 0x7DU) | relative) & kHigh;
  return {kRowToListing[TopBits(isZero)], kRowToListing[TopBits(atLeastThree)]};
}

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
  Vector2Int start{startX, startY};
  Vector2Int target{endX, endY};
  BeginSearch();
  // The plain search would expand the start, never see it in the open list again and end with
  // nothing after the whole reachable region; without a predicate that region has no end, so
  // the answer is given at once.
  if (start == target) {
    return false;
  }
  Outcome outcome = Search(mBuckets, start, target, path);
  if (outcome == Outcome::Outgrown) {
    // The same search again with room for any cost: the answer does not depend on the open
    // list's kind.
    BeginSearch();
    outcome = Search(mWideHeap, start, target, path);
  }
  return outcome == Outcome::Found;
}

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
  int32_t index = IndexOf(start.x, start.y);
  mMarks[static_cast<size_t>(index)] = mBaseMark;
  mCellNodes[static_cast<size_t>(index)] = 0;
  mNodes[0] = Node{index, start.x, start.y, 0, 0, kNoParent};
  mNodeCount = 1;
}

// The node arrays grow with the number of listed cells, not with the window: a long search on an
// endless plane lists few of the window's cells.
template <class Open> void AStar::GrowNodes(Open& open) {
  size_t size = std::max<size_t>(1024, 2 * mNodes.size());
  mNodes.resize(size);
  open.Reserve(size, 0);
}

void AStar::WalkBack(int32_t targetCell, const int32_t* offsets, std::vector<Vector2Int>& path) const {
  for (int32_t index = targetCell;;) {
    const Node& node = mNodes[mCellNodes[static_cast<size_t>(index)]];
    if (node.parent == kNoParent) {
      break;
    }
    path.push_back({node.x, node.y});
    index += offsets[node.parent];
  }
  std::reverse(path.begin(), path.end());
}

template <class Open>
AStar::Outcome AStar::Search(Open& openList, Vector2Int start, Vector2Int target,
                             std::vector<Vector2Int>& path) {
  if (!EnsureInWindow(start.x, start.y)) {
    return Outcome::NotFound;
  }
  if (mNodes.empty()) {
    GrowNodes(openList);
  }
  // The first searches size the buckets for a few hundred cells' walk; longer ones grow them.
  openList.Reserve(mNodes.size(), 4096);
  AddStart(start);
  openList.Insert(0, 0, 0);
  const uint8_t open = mBaseMark;
  const auto closed = static_cast<uint8_t>(mBaseMark + 1);
  const auto refused = static_cast<uint8_t>(mBaseMark + 2);
  const uint32_t costLimit = mBucketCostLimit;
  const int32_t diagonalCost = mCanWalkCorner ? 14 : 10;
  int32_t stepCosts[8];
  for (int k = 0; k < 8; ++k) {
    stepCosts[k] = kStepIsDiagonal[k] != 0 ? diagonalCost : 10;
  }
  // Every listed cell keeps its eight neighbours inside the window, so they are found by offset.
  int32_t offsets[8];
  auto computeOffsets = [&]() {
    for (int k = 0; k < 8; ++k) {
      offsets[k] = static_cast<int32_t>(kOffsetX[k] + kOffsetY[k] * mWindowWidth);
    }
  };
  computeOffsets();
  while (!openList.Empty()) {
    Node center = mNodes[openList.Pop()];
    // Sort the neighbours into open and untouched ones without a branch per neighbour (closed
    // and refused ones need nothing); then visit each kind in the listing order. The centre is
    // closed after the reading, which would otherwise wait for that store.
    NeighbourKinds kinds =
        Classify(GatherMarks(&mMarks[static_cast<size_t>(center.cell)], mWindowWidth), open);
    mMarks[static_cast<size_t>(center.cell)] = closed;
    ++mCloseCount;
    for (unsigned mask = kinds.open; mask != 0; mask &= mask - 1) {
      int k = std::countr_zero(mask);
      uint32_t number = mCellNodes[static_cast<size_t>(center.cell + offsets[k])];
      Node& node = mNodes[number];
      int32_t beginCost = center.beginCost + stepCosts[k];
      // A shorter way through the centre reconnects it; it keeps its number, so its place among
      // equals. The neighbour remembers where it came from as the offset back to the centre.
      if (beginCost < node.beginCost) {
        auto from = static_cast<uint32_t>(node.beginCost + node.endCost);
        node.beginCost = beginCost;
        node.parent = static_cast<uint8_t>(7 - k);
        openList.Move(number, from, static_cast<uint32_t>(beginCost + node.endCost), node.endCost);
      }
    }
    bool found = false;
    for (unsigned mask = kinds.untouched; mask != 0; mask &= mask - 1) {
      int k = std::countr_zero(mask);
      int32_t index = center.cell + offsets[k];
      int32_t x = center.x + kOffsetX[k];
      int32_t y = center.y + kOffsetY[k];
      // A refusal is remembered for the rest of the search: the predicate's answer does not
      // change within one.
      if (!CanWalk(x, y)) {
        mMarks[static_cast<size_t>(index)] = refused;
        continue;
      }
      if (!InInterior(x, y)) {
        if (!EnsureInWindow(x, y)) {
          return Outcome::NotFound;
        }
        computeOffsets();
        center.cell = IndexOf(center.x, center.y);
        index = IndexOf(x, y);
      }
      int32_t beginCost = center.beginCost + stepCosts[k];
      int32_t endCost = CalculateCost({x, y}, target);
      auto total = static_cast<uint32_t>(beginCost + endCost);
      if constexpr (Open::kBounded) {
        if (total >= costLimit) {
          return Outcome::Outgrown;
        }
        if (total >= openList.TotalCapacity()) {
          openList.Reserve(
              0, std::min<size_t>(costLimit, std::max<size_t>(2 * openList.TotalCapacity(), total + 1)));
        }
      }
      uint32_t number = mNodeCount++;
      if (number == mNodes.size()) {
        GrowNodes(openList);
      }
      mMarks[static_cast<size_t>(index)] = open;
      mCellNodes[static_cast<size_t>(index)] = number;
      mNodes[number] = Node{index, x, y, beginCost, endCost, static_cast<uint8_t>(7 - k)};
      openList.Insert(number, total, endCost);
      found |= (x == target.x) & (y == target.y);
    }
    if (found) {
      WalkBack(IndexOf(target.x, target.y), offsets, path);
      return Outcome::Found;
    }
  }
  return Outcome::NotFound;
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
  mBaseMark = static_cast<uint8_t>(mBaseMark + 3);
  mNodeCount = 0;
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
  std::vector<uint8_t> marks(static_cast<size_t>(width * height) + kMarkPadding, uint8_t{0});
  std::vector<uint32_t> cellNodes(static_cast<size_t>(width * height), 0U);
  for (int64_t oy = 0; oy < mWindowHeight; ++oy) {
    for (int64_t ox = 0; ox < mWindowWidth; ++ox) {
      auto from = static_cast<size_t>(ox + oy * mWindowWidth);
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
  mMarks = std::move(marks);
  mCellNodes = std::move(cellNodes);
  mOriginX = newMinX;
  mOriginY = newMinY;
  mWindowWidth = width;
  mWindowHeight = height;
  return true;
}
