#pragma once

#include "game/Hotfix/GamePlay/PathFinding/ANode.h"
#include "game/Package/Utility/Singleton.h"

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
// The open list is a four-way heap of packed entries, and every per-cell record lives in flat
// arrays over a window of the grid that persists between searches, so a search in steady state
// allocates nothing. Paths are the same, step for step, as those of the plain list search.
class AStar : public Singleton<AStar> {
public:
  using PredicateFunc = std::function<bool(int32_t x, int32_t y)>;

  AStar() = default;

  // The cell test used by every later search; an empty function lets every cell be entered.
  void SetPredicateFunc(PredicateFunc predicateFunc) { mPredicateFunc = std::move(predicateFunc); }

  // The cells from the first step to the target, or none when the target cannot be reached or is
  // the start itself.
  std::optional<std::vector<Vector2Int>> GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY,
                                                 bool canWalkCorner);
  // The same into a caller's buffer (kept allocated between calls); false when there is no path.
  bool GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY, bool canWalkCorner,
               std::vector<Vector2Int>& path);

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
  // predicate, towards a target thousands of cells away).
  static constexpr int64_t kMaxWindowCells = int64_t{1} << 24;

  struct Cell {
    int32_t beginCost = 0;  // g
    int32_t endCost = 0;    // h
    uint32_t order = 0;     // insertion number into the open list
    int32_t heapIndex = -1; // place in the open list's heap while open
    int32_t x = 0;          // the cell's position (saves dividing its index)
    int32_t y = 0;
    uint8_t parent = kNoParent; // neighbour offset (0 … 7) of the cell it was reached from
  };
  // An open list entry: the order of expansion packed into one number, smallest first (total cost,
  // then estimate, then the complement of the insertion number so that the newest comes first),
  // with the cell's index in the lowest bits. A reconnected cell's entry gets its lower cost and
  // keeps its insertion number.
  __extension__ typedef unsigned __int128 HeapEntry;

  bool Search(Vector2Int start, Vector2Int target, std::vector<Vector2Int>& path);
  uint8_t StateAt(int32_t x, int32_t y) const;
  std::optional<ANode> NodeAt(int32_t x, int32_t y, uint8_t state) const;
  bool InWindow(int64_t x, int64_t y) const {
    return x >= mOriginX && y >= mOriginY && x < mOriginX + mWindowWidth && y < mOriginY + mWindowHeight;
  }
  int32_t IndexOf(int32_t x, int32_t y) const {
    return static_cast<int32_t>((static_cast<int64_t>(x) - mOriginX) +
                                (static_cast<int64_t>(y) - mOriginY) * mWindowWidth);
  }
  // Grows the window so that (x, y) and its eight neighbours lie inside; false when it would
  // grow too large.
  bool EnsureInWindow(int32_t x, int32_t y);
  void NextSearchStamp();

  static HeapEntry MakeEntry(int32_t beginCost, int32_t endCost, uint32_t order, int32_t cell) {
    uint64_t high = (static_cast<uint64_t>(static_cast<uint32_t>(beginCost + endCost)) << 32U) |
                    static_cast<uint32_t>(endCost);
    uint64_t low = (static_cast<uint64_t>(~order) << 32U) | static_cast<uint32_t>(cell);
    return (static_cast<HeapEntry>(high) << 64U) | low;
  }
  static int32_t CellOf(HeapEntry entry) { return static_cast<int32_t>(static_cast<uint32_t>(entry)); }
  static HeapEntry WithCell(HeapEntry entry, int32_t cell) {
    return (entry & ~static_cast<HeapEntry>(UINT32_MAX)) | static_cast<uint32_t>(cell);
  }
  void HeapPush(HeapEntry entry);
  int32_t HeapPop();
  void SiftUp(size_t position, HeapEntry entry);

  PredicateFunc mPredicateFunc; // whether a cell may be entered; empty: every cell
  bool mCanWalkCorner = true;   // whether a diagonal step costs 14 (true) or 10
  std::vector<Cell> mCells;     // the window's cells, row by row (valid where marked)
  // Per cell of the window: mBaseMark + 0 open, + 1 closed, + 2 refused by the predicate; below
  // mBaseMark untouched by the current search. One byte per cell, apart from the cells, so the
  // neighbour tests read a small array that stays in the nearest cache.
  std::vector<uint8_t> mMarks;
  int64_t mOriginX = 0; // the window's lower-left cell
  int64_t mOriginY = 0;
  int64_t mWindowWidth = 0;
  int64_t mWindowHeight = 0;
  uint8_t mBaseMark = 0; // the current search's marks start here (a multiple of 3)
  uint32_t mOrder = 0;   // next insertion number
  int32_t mCloseCount = 0;
  std::vector<HeapEntry> mHeap; // the open list, smallest first
};
