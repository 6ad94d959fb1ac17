#pragma once

#include "game/Hotfix/GamePlay/PathFinding/ANode.h"
#include "game/Hotfix/GamePlay/PathFinding/OpenBuckets.h"
#include "game/Hotfix/GamePlay/PathFinding/OpenHeapList.h"
#include "game/Package/Utility/Singleton.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The game's one A* searcher over the scene grid. It knows nothing of scenes: a predicate set by
// the caller says which cells may be entered (none set: every cell, also off the grid). A straight
// step costs 10, a diagonal 14 (or 10 without corner walking), and the same function estimates the
// way to the target; the expansion order (smallest total, then smallest estimate, then the most
// recently found) and the stop as soon as the target is found decide the paths.
//
// The open list is a bucket per total cost (a heap of packed keys once totals grow past a
// million), and every per-cell record lives in flat arrays over a window of the grid that
// persists between searches, so a search in steady state allocates nothing. Paths are the same,
// step for step, as those of the plain list search.
class AStar : public Singleton<AStar> {
public:
  using PredicateFunc = std::function<bool(int32_t x, int32_t y)>;

  // Coordinates farther than this from the origin have no path: the 32-bit costs of a path
  // between them could overflow, and cells at the ends of the 32-bit range have no neighbours.
  static constexpr int32_t kMaxCoordinate = 1 << 25;

  AStar() = default;
  // Searches whose total costs reach `bucketCostLimit` (at most 2^20) start again with the heap;
  // a low limit exercises that switch on small grids.
  explicit AStar(uint32_t bucketCostLimit) : mBucketCostLimit(std::min(bucketCostLimit, kBucketCostLimit)) {}

  // The cell test used by every later search; an empty function lets every cell be entered.
  void SetPredicateFunc(PredicateFunc predicateFunc) { mPredicateFunc = std::move(predicateFunc); }

  // The cells from the first step to the target, or none when the target cannot be reached or is
  // the start itself.
  std::optional<std::vector<Vector2Int>> GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                                                 bool canWalkCorner);
  // The same into a caller's buffer (kept allocated between calls); false when there is no path.
  bool GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY, bool canWalkCorner,
               std::vector<Vector2Int>& path);
  // The same with a cell test given for this search alone, `canEnter(x, y)`, in place of the
  // predicate (which stays as it was set). The test is compiled into the search's loop: the
  // scene's own test runs without a call per cell. It must give the same answer for a cell
  // throughout the search.
  template <class CanEnter>
  bool GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY, bool canWalkCorner,
               std::vector<Vector2Int>& path, const CanEnter& canEnter);

  // 14 or 10 for two cells at Manhattan distance 2 diagonal to each other, else 10 × Manhattan.
  int32_t CalculateCost(Vector2Int a, Vector2Int b) const;
  bool CanWalk(int32_t x, int32_t y) const { return !mPredicateFunc || mPredicateFunc(x, y); }

  // The latest search's lists.
  bool IsInOpenList(int32_t x, int32_t y) const { return StateAt(x, y) == kOpen; }
  bool IsInCloseList(int32_t x, int32_t y) const { return StateAt(x, y) == kClosed; }
  std::optional<ANode> GetOpenNode(int32_t x, int32_t y) const;
  std::optional<ANode> GetCloseNode(int32_t x, int32_t y) const;
  // How many nodes the latest search expanded.
  int32_t GetCloseCount() const { return mCloseCount; }

private:
  static constexpr uint8_t kUntouched = 0;
  static constexpr uint8_t kOpen = 1;
  static constexpr uint8_t kClosed = 2;
  static constexpr uint8_t kNoParent = 0xFF;
  // A search that would need a window larger than this gives up (only possible without a
  // predicate, towards a target thousands of cells away). It also bounds the node numbers.
  static constexpr int64_t kMaxWindowCells = int64_t{1} << 24;

  // One listed cell, numbered in order of its first insertion into the open list.
  struct Node {
    int32_t cell = 0; // index in the window
    int32_t x = 0;    // the cell's position (saves dividing its index)
    int32_t y = 0;
    int32_t beginCost = 0;      // g
    int32_t endCost = 0;        // h
    uint8_t parent = kNoParent; // neighbour offset (0 … 7) of the cell it was reached from
  };

  // Totals from here on are searched with the heap: the buckets would take megabytes.
  static constexpr uint32_t kBucketCostLimit = 1U << 20;
  // The heap's order of expansion packed into one number, smallest first: total cost, then
  // estimate, then the complement of the node number so that the newest comes first.
  struct WideKey {
    __extension__ typedef unsigned __int128 Type;
    static Type Make(int32_t total, int32_t estimate, uint32_t node) {
      uint64_t high =
          (static_cast<uint64_t>(static_cast<uint32_t>(total)) << 32U) | static_cast<uint32_t>(estimate);
      return (static_cast<Type>(high) << 64U) | static_cast<uint32_t>(~node);
    }
    static uint32_t Node(Type key) { return ~static_cast<uint32_t>(key); }
  };
  enum class Outcome { Found, NotFound, Outgrown };

  template <class Open, class CanEnter>
  Outcome Search(Open& open, Vector2Int start, Vector2Int target, std::vector<Vector2Int>& path,
                 const CanEnter& canEnter);
  void BeginSearch();
  uint8_t StateAt(int32_t x, int32_t y) const;
  std::optional<ANode> NodeAt(int32_t x, int32_t y, uint8_t state) const;
  bool InWindow(int64_t x, int64_t y) const {
    return x >= mOriginX && y >= mOriginY && x < mOriginX + mWindowWidth && y < mOriginY + mWindowHeight;
  }
  int32_t IndexOf(int32_t x, int32_t y) const {
    return static_cast<int32_t>((static_cast<int64_t>(x) - mOriginX) +
                                (static_cast<int64_t>(y) - mOriginY) * mWindowWidth);
  }
  // Whether a listed cell's eight neighbours all lie inside the window.
  bool InInterior(int32_t x, int32_t y) const {
    return static_cast<uint64_t>(static_cast<int64_t>(x) - mOriginX - 1) <
               static_cast<uint64_t>(mWindowWidth - 2) &&
           static_cast<uint64_t>(static_cast<int64_t>(y) - mOriginY - 1) <
               static_cast<uint64_t>(mWindowHeight - 2);
  }
  // Grows the window so that (x, y) and its eight neighbours lie inside; false when it would
  // grow too large.
  bool EnsureInWindow(int32_t x, int32_t y);
  void NextSearchStamp();
  void AddStart(Vector2Int start);
  template <class Open> void GrowNodes(Open& open);
  void WalkBack(int32_t targetCell, const int32_t* offsets, std::vector<Vector2Int>& path) const;

  PredicateFunc mPredicateFunc;                 // whether a cell may be entered; empty: every cell
  bool mCanWalkCorner = true;                   // whether a diagonal step costs 14 (true) or 10
  uint32_t mBucketCostLimit = kBucketCostLimit; // totals from here on need the heap
  // Per cell of the window: mBaseMark + 0 open, + 1 closed, + 2 refused by the predicate; below
  // mBaseMark untouched by the current search. One byte per cell, apart from everything else, so
  // the neighbour tests read a small array that stays in the nearest cache.
  std::vector<uint8_t> mMarks;
  std::vector<uint32_t> mCellNodes; // per cell of the window: its node's number, where listed
  std::vector<Node> mNodes;         // by node number (valid below mNodeCount)
  int64_t mOriginX = 0;             // the window's lower-left cell
  int64_t mOriginY = 0;
  int64_t mWindowWidth = 0;
  int64_t mWindowHeight = 0;
  uint8_t mBaseMark = 0;   // the current search's marks start here (a multiple of 3)
  uint32_t mNodeCount = 0; // nodes listed by the current search, the next node's number
  int32_t mCloseCount = 0;
  OpenBuckets mBuckets;
  OpenHeapList<WideKey> mWideHeap;
};

#include "game/Hotfix/GamePlay/PathFinding/AStarSearch.h"
