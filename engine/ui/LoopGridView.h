#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/LoopItemPool.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class LoopListViewItem;
class ScrollRect;

// A recycling grid on a vertical ScrollRect: cells of one size in a fixed number of columns,
// filled row by row from the top-left; only the rows that can be seen have cells.
class LoopGridView : public Component {
public:
  using ItemProvider = std::function<LoopListViewItem*(LoopGridView& view, int index, int row, int column)>;

  Vector2 cellSize{100.0F, 100.0F};
  Vector2 spacing{0.0F, 0.0F};
  int columnCount = 1;

  LoopItemPool& Pool() { return mPool; }
  void InitGridView(int itemCount, ItemProvider provider);
  LoopListViewItem* NewListViewItem(const std::string& templateName);
  int ItemCount() const { return mItemCount; }
  void SetListItemCount(int itemCount, bool resetPosition = true);
  void RefreshAllShownItem();
  void UpdateGridView();
  int ShownItemCount() const { return static_cast<int>(mShown.size()); }
  LoopListViewItem* GetShownItemByItemIndex(int index) const;

  std::string TypeName() const override { return "LoopGridView"; }

protected:
  void LateUpdate() override;

private:
  void RecycleAll();

  ScrollRect* mScrollRect = nullptr;
  LoopItemPool mPool;
  ItemProvider mProvider;
  int mItemCount = 0;
  std::vector<LoopListViewItem*> mShown; // recycled, never destroyed
};

} // namespace Engine
