#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {

// A cell of a recycling list or grid: which template it was made from and which index it
// shows now (-1 while it waits in the pool). Views read their cell's data by this index.
class LoopListViewItem : public Component {
public:
  std::string itemPrefabName; // template name, the pool key
  int itemIndex = -1;
  int row = -1;    // grids only
  int column = -1; // grids only
  int userIntData = 0;

  std::string TypeName() const override { return "LoopListViewItem"; }
};

} // namespace Engine
