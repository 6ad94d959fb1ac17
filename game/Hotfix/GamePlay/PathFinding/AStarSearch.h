#pragma once

// The search itself, a template over the open list's kind and the cell test, so that a test
// given to the search is compiled into its loop. Included by AStar.h only.

#include "game/Hotfix/GamePlay/PathFinding/AStar.h"
#include "game/Hotfix/GamePlay/PathFinding/NeighbourMarks.h"

#include <algorithm>
#include <bit>

template <class CanEnter>
bool AStar::GetPath(int32_t startX, int32_t startY, int32_t endX, int32_t endY, bool canWalkCorner,
                    std::vector<Vector2Int>& path, const CanEnter& canEnter) {
  path.clear();
  for (const int32_t coordinate : {startX, startY, endX, endY}) {
    if (coordinate < -kMaxCoordinate || coordinate > kMaxCoordinate) {
      return false;
    }
  }
  mCanWalkCorner = canWalkCorner;
  Vector2Int start{startX, startY};
  Vector2Int target{endX, endY};
  BeginSearch();
  // The plain search would expand the start, never see it in the open list again and end with
  // nothing after the whole reachable region; with no test of the cells that region has no end, so
  // the answer is given at once.
  if (start == target) {
    return false;
  }
  Outcome outcome = Search(mBuckets, start, target, path, canEnter);
  if (outcome == Outcome::Outgrown) {
    // The same search again with room for any cost: the answer does not depend on the open
    // list's kind.
    BeginSearch();
    outcome = Search(mWideHeap, start, target, path, canEnter);
  }
  return outcome == Outcome::Found;
}

// The node arrays grow with the number of listed cells, not with the window: a long search on an
// endless plane lists few of the window's cells.
template <class Open> void AStar::GrowNodes(Open& open) {
  size_t size = std::max<size_t>(1024, 2 * mNodes.size());
  mNodes.resize(size);
  open.Reserve(size, 0);
}

template <class Open, class CanEnter>
AStar::Outcome AStar::Search(Open& openList, Vector2Int start, Vector2Int target,
                             std::vector<Vector2Int>& path, const CanEnter& canEnter) {
  using namespace AStarNeighbours;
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
      if (!canEnter(x, y)) {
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
