/*
 * Collects the visible children's rectangles, then places them on a grid around the parent's
 * centre, with each row centred on its own.
 */
#include "game/Hotfix/GameUi/CommonView/ItemRowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <vector>

void ItemRowLayout::Arrange() {
  std::vector<Engine::RectTransform*> cells;
  for (size_t index = 0; index < gameObject().ChildCount(); ++index) {
    Engine::GameObject* child = gameObject().GetChild(index);
    if (child->ActiveSelf() && !child->IsDestroying() && child->GetRectTransform() != nullptr) {
      cells.push_back(child->GetRectTransform());
    }
  }
  const int columns = std::max(columnCount, 1);
  const int count = static_cast<int>(cells.size());
  // Rounds up, so a partly filled row counts: 8 cells in 6 columns give (8 + 5) / 6 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const float pitchX = cellSize.x + spacing;
  const float pitchY = cellSize.y + spacing;
  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    const int column = index % columns;
    Engine::RectTransform& cell = *cells[static_cast<size_t>(index)];
    cell.SetAnchorMin({0.5F, 0.5F});
    cell.SetAnchorMax({0.5F, 0.5F});
    cell.SetPivot({0.5F, 0.5F});
    cell.SetSizeDelta(cellSize);
    // With the default sizes the pitch is 160 + 24 = 184. For 8 cells, the last row holds 2, at x
    // -92 and 92; the two rows lie at y 92 and -92.
    cell.SetAnchoredPosition({(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0F) * pitchX,
                              (static_cast<float>(rows - 1) / 2.0F - static_cast<float>(row)) * pitchY});
  }
}
