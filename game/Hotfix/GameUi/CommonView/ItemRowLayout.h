#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <string>

// Lays the active children of its object out as rows of cells, centred in its rectangle, filled
// from the top-left: the layout container of the award window and the mission's award row.
class ItemRowLayout : public Engine::Component {
public:
  Engine::Vector2 cellSize{160.0F, 160.0F};
  float spacing = 24.0F;
  int columnCount = 6;

  // Places the children now (also every late frame).
  void Arrange();
  std::string TypeName() const override { return "ItemRowLayout"; }

protected:
  void LateUpdate() override { Arrange(); }
};
