#pragma once

#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

#include <string>
#include <vector>

// An open grid of width × height walkable cells, optionally with blocked cells drawn as rows of
// '.' and '#' (top row first).
inline SceneInfo MakeGrid(int32_t width, int32_t height, const std::vector<std::string>& rows = {}) {
  SceneInfo scene;
  scene.width = width;
  scene.height = height;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      CellInfo cell;
      cell.x = x;
      cell.y = y;
      cell.walkable =
          rows.empty() || rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == '.';
      scene.cellInfoList.push_back(cell);
    }
  }
  return scene;
}

// A stand-in actor with the few facts the grid asks for.
class TestActor : public GridActor {
public:
  TestActor(Vector2Int position_, Vector2Int size_ = {1, 1}) : position(position_), size(size_) {}

  bool GridHasData() const override { return hasData; }
  bool GridIsDead() const override { return dead; }
  // The actor data's occupation test: inclusive of x + size.x and y + size.y.
  bool GridOccupies(int32_t x, int32_t y) const override {
    return position.x <= x && x <= position.x + size.x && position.y <= y && y <= position.y + size.y;
  }
  Vector2Int GridPosition() const override { return position; }
  Vector2Int GridSize() const override { return size; }

  Vector2Int position;
  Vector2Int size;
  bool hasData = true;
  bool dead = false;
};
