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
// The open list is a binary heap over cell indices and every per-cell record lives in flat arrays
// over a window of the grid that persists between searches, so a search in steady state allocates
// nothing. Paths are the same, step for step, as those of the plain list search.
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
    uint32_t stamp = 0; // search that last touched the cell; older stamps mean untouched
    uint32_t order = 0; // insertion number into the open list (ties favour the newest)
    int32_t beginCost = 0;
    int32_t endCost = 0;
    int32_t heapIndex = -1;
    uint8_t state = kUntouched;
    uint8_t parent = kNoParent; // neighbour offset (0 … 8) of the cell it was reached from
  };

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
  // Grows the window to hold (x, y); false when it would grow too large.
  bool EnsureInWindow(int32_t x, int32_t y);
  void NextSearchStamp();

  bool Less(int32_t a, int32_t b) const;
  void HeapPush(int32_t cell);
  int32_t HeapPop();
  void SiftUp(int32_t position);
  void SiftDown(int32_t position);

  PredicateFunc mPredicateFunc; // whether a cell may be entered; empty: every cell
  bool mCanWalkCorner = true;   // whether a diagonal step costs 14 (true) or 10
  std::vector<Cell> mCells;     // the window's cells, row by row
  int64_t mOriginX = 0;         // the window's lower-left cell
  int64_t mOriginY = 0;
  int64_t mWindowWidth = 0;
  int64_t mWindowHeight = 0;
  uint32_t mStamp = 0; // the current search's stamp
  uint32_t mOrder = 0; // next insertion number
  int32_t mCloseCount = 0;
  std::vector<int32_t> mHeap; // open cells by index, smallest first
};
