#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

#include <cstdint>

// One node of the latest path search, as a query of the searcher reports it.
class ANode {
public:
  ANode() = default;
  explicit ANode(Vector2Int position_) : position(position_) {}

  Vector2Int position;         // the cell
  Vector2Int previousPosition; // the cell it was reached from (the start's own cell for the start)
  bool hasPrevious = false;    // false for the start
  int32_t beginCost = 0;       // cost of the best known way from the start (g)
  int32_t endCost = 0;         // estimated cost to the target (h)

  int32_t X() const { return position.x; }
  int32_t Y() const { return position.y; }
  int32_t TotalCost() const { return beginCost + endCost; }
};
