#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// The path search written the plain way, as the reference the fast searcher must match step for
// step: open and closed lists in order of insertion, the next node found by a linear scan
// (smallest total, then smallest estimate, then the one nearest the end of the list), neighbours
// x outer and y inner, the reconnect rule and the stop once the target is in the open list.
//
// Membership of the lists is looked up either by searching them from the end (Linear, the plain
// form, which also works off any grid) or, for speed in the tests, through a table over a known
// grid (the same answers, since a position is at most once in each list).
class LiteralAStar {
public:
  struct ANode {
    ANode* previousNode = nullptr;
    Vector2Int position;
    int32_t beginCost = 0;
    int32_t endCost = 0;
    int32_t TotalCost() const { return beginCost + endCost; }
  };

  // Linear membership.
  LiteralAStar() = default;
  // Table membership for positions in [-1, width] × [-1, height]; the predicate must refuse all others.
  LiteralAStar(int32_t width, int32_t height)
      : mTableWidth(width + 2), mOpenTable(static_cast<size_t>((width + 2) * (height + 2)), nullptr),
        mCloseTable(mOpenTable.size(), nullptr) {}

  void SetPredicateFunc(std::function<bool(int32_t, int32_t)> predicate) {
    predicateFunc = std::move(predicate);
  }

  std::optional<std::vector<Vector2Int>> GetPath(int32_t sx, int32_t sy, int32_t ex, int32_t ey,
                                                 bool corner) {
    for (ANode* node : openList) {
      SetTable(mOpenTable, node->position, nullptr);
    }
    for (ANode* node : closeList) {
      SetTable(mCloseTable, node->position, nullptr);
    }
    openList.clear();
    closeList.clear();
    mNodes.clear();
    startNode = NewNode({sx, sy});
    targetNode = NewNode({ex, ey});
    canWalkCorner = corner;
    AddOpen(startNode);
    ANode* found = SearchOpenList();
    if (found == nullptr) {
      return std::nullopt;
    }
    std::vector<Vector2Int> path;
    for (ANode* node = found; node != nullptr; node = node->previousNode) {
      path.push_back(node->position);
    }
    std::reverse(path.begin(), path.end());
    path.erase(path.begin());
    return path;
  }

  int32_t CalculateCost(const ANode& a, const ANode& b) const {
    int32_t dx = std::abs(a.position.x - b.position.x);
    int32_t dy = std::abs(a.position.y - b.position.y);
    if (dx + dy == 2) {
      return dx == dy && canWalkCorner ? 14 : 10;
    }
    return 10 * (dx + dy);
  }

  size_t CloseCount() const { return closeList.size(); }

private:
  ANode* SearchOpenList() {
    while (!openList.empty()) {
      ANode* node = openList[GetNearestOpenNodeIndex()];
      // A plain list removes an item by finding it first.
      openList.erase(std::find(openList.begin(), openList.end(), node));
      SetTable(mOpenTable, node->position, nullptr);
      closeList.push_back(node);
      SetTable(mCloseTable, node->position, node);
      std::vector<ANode*> neighbours = GetSurroundingNewNodeList(*node);
      for (ANode* neighbour : neighbours) {
        if (GetOpenNode(neighbour->position.x, neighbour->position.y) != nullptr) {
          if (node->beginCost + CalculateCost(*node, *neighbour) + CalculateCost(*neighbour, *targetNode) <
              neighbour->TotalCost()) {
            ConnectNode(node, neighbour);
          }
        } else {
          ConnectNode(node, neighbour);
          AddOpen(neighbour);
        }
      }
      if (mTableWidth > 0) {
        mNeighbourBuffer.swap(neighbours);
      }
      if (ANode* target = GetOpenNode(targetNode->position.x, targetNode->position.y)) {
        return target;
      }
    }
    return nullptr;
  }

  size_t GetNearestOpenNodeIndex() const {
    size_t best = 0;
    for (size_t i = 1; i < openList.size(); ++i) {
      const ANode& c = *openList[i];
      const ANode& b = *openList[best];
      if (c.TotalCost() < b.TotalCost() || (c.TotalCost() == b.TotalCost() && c.endCost <= b.endCost)) {
        best = i;
      }
    }
    return best;
  }

  // The plain form makes a new list per expansion; the table form (tests) reuses one, which only
  // saves allocations.
  std::vector<ANode*> GetSurroundingNewNodeList(const ANode& center) {
    std::vector<ANode*> list;
    if (mTableWidth > 0) {
      list.swap(mNeighbourBuffer);
      list.clear();
    }
    for (int32_t x = center.position.x - 1; x <= center.position.x + 1; ++x) {
      for (int32_t y = center.position.y - 1; y <= center.position.y + 1; ++y) {
        if (x == center.position.x && y == center.position.y) {
          continue;
        }
        if (!CanWalk(x, y) || GetCloseNode(x, y) != nullptr) {
          continue;
        }
        ANode* open = GetOpenNode(x, y);
        list.push_back(open != nullptr ? open : NewNode({x, y}));
      }
    }
    return list;
  }

  void ConnectNode(ANode* beginNode, ANode* endNode) {
    endNode->previousNode = beginNode;
    endNode->beginCost = beginNode->beginCost + CalculateCost(*beginNode, *endNode);
    endNode->endCost = CalculateCost(*endNode, *targetNode);
  }

  bool CanWalk(int32_t x, int32_t y) const { return !predicateFunc || predicateFunc(x, y); }

  ANode* GetOpenNode(int32_t x, int32_t y) const { return Find(openList, mOpenTable, x, y); }
  ANode* GetCloseNode(int32_t x, int32_t y) const { return Find(closeList, mCloseTable, x, y); }

  ANode* Find(const std::vector<ANode*>& list, const std::vector<ANode*>& table, int32_t x, int32_t y) const {
    if (mTableWidth > 0) {
      return table[TableIndex({x, y})];
    }
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i]->position.x == x && list[i]->position.y == y) {
        return list[i];
      }
    }
    return nullptr;
  }

  void AddOpen(ANode* node) {
    openList.push_back(node);
    SetTable(mOpenTable, node->position, node);
  }

  size_t TableIndex(Vector2Int p) const { return static_cast<size_t>((p.x + 1) + (p.y + 1) * mTableWidth); }
  void SetTable(std::vector<ANode*>& table, Vector2Int p, ANode* node) {
    if (mTableWidth > 0) {
      table[TableIndex(p)] = node;
    }
  }

  ANode* NewNode(Vector2Int p) {
    mNodes.emplace_back();
    mNodes.back().position = p;
    return &mNodes.back();
  }

  std::vector<ANode*> openList;
  std::vector<ANode*> closeList;
  ANode* startNode = nullptr;
  ANode* targetNode = nullptr;
  bool canWalkCorner = true;
  std::function<bool(int32_t, int32_t)> predicateFunc;
  std::deque<ANode> mNodes;
  int32_t mTableWidth = 0;
  std::vector<ANode*> mOpenTable;
  std::vector<ANode*> mCloseTable;
  std::vector<ANode*> mNeighbourBuffer;
};
