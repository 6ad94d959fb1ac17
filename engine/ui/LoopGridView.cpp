/*
 * Shows a long list with few cells by moving cells between the grid and a pool. UpdateGridView
 * sizes the content for all items, works out the visible index range from the scroll offset, gives
 * back cells outside it and asks the provider for the missing ones. The provider is expected to
 * get its cells from NewListViewItem. InitGridView must run first, as it finds the ScrollRect and
 * stores the provider.
 */
#include "engine/ui/LoopGridView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void LoopGridView::InitGridView(int itemCount, ItemProvider provider) {
  mProvider = std::move(provider);
  mScrollRect = gameObject().GetComponent<ScrollRect>();
  if (RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr) {
    // Pinned to the top-left corner, the content's anchored y serves as the distance scrolled
    // down, which UpdateGridView relies on.
    content->SetAnchorMin({0.0F, 1.0F});
    content->SetAnchorMax({0.0F, 1.0F});
    content->SetPivot({0.0F, 1.0F});
  }
  SetListItemCount(itemCount, true);
}

LoopListViewItem* LoopGridView::NewListViewItem(const std::string& templateName) {
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  return content != nullptr ? mPool.Take(templateName, content->gameObject()) : nullptr;
}

void LoopGridView::SetListItemCount(int itemCount, bool resetPosition) {
  mItemCount = std::max(0, itemCount);
  // Giving back all cells makes the provider fill each visible one again; otherwise cells still in
  // range would keep their old contents.
  RecycleAll();
  if (resetPosition) {
    if (RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr) {
      content->SetAnchoredPosition({0.0F, 0.0F});
    }
  }
  UpdateGridView();
}

void LoopGridView::RefreshAllShownItem() {
  RecycleAll();
  UpdateGridView();
}

void LoopGridView::RecycleAll() {
  for (LoopListViewItem* item : mShown) {
    mPool.Give(*item);
  }
  mShown.clear();
}

LoopListViewItem* LoopGridView::GetShownItemByItemIndex(int index) const {
  for (LoopListViewItem* item : mShown) {
    if (item->itemIndex == index) {
      return item;
    }
  }
  return nullptr;
}

void LoopGridView::UpdateGridView() {
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  RectTransform* view = mScrollRect != nullptr ? mScrollRect->ViewportRect() : nullptr;
  if (content == nullptr || view == nullptr || !mProvider) {
    return;
  }
  const int columns = std::max(1, columnCount);
  // Rounds up: 10 items in 3 columns need 4 rows.
  const int rows = (mItemCount + columns - 1) / columns;
  const float rowStep = cellSize.y + spacing.y;
  content->SetSizeDelta(
      {columns * cellSize.x + (columns - 1) * spacing.x, rows > 0 ? rows * rowStep - spacing.y : 0.0F});
  const float offset = std::max(0.0F, content->AnchoredPosition().y);
  // With a row step of 110, an offset of 250 and a view 280 high, rows 2 to 4 are visible; in 3
  // columns that is items 6 to 14, cut to the last item.
  const int firstRow = rowStep > 0.0F ? static_cast<int>(std::floor(offset / rowStep)) : 0;
  const int lastRow =
      rowStep > 0.0F ? static_cast<int>(std::floor((offset + view->Size().y) / rowStep)) : rows;
  const int first = std::max(0, firstRow * columns);
  const int last = std::min(mItemCount - 1, (lastRow + 1) * columns - 1);
  // Cells that left the range go back before new ones are requested, so the same pass can reuse
  // them.
  std::vector<LoopListViewItem*> keep;
  for (LoopListViewItem* item : mShown) {
    if (item->itemIndex >= first && item->itemIndex <= last) {
      keep.push_back(item);
    } else {
      mPool.Give(*item);
    }
  }
  mShown = std::move(keep);
  for (int index = first; index <= last; ++index) {
    LoopListViewItem* item = GetShownItemByItemIndex(index);
    const int row = index / columns;
    const int column = index % columns;
    if (item == nullptr) {
      item = mProvider(*this, index, row, column);
      // An index without a cell stays empty and is asked for again on the next update.
      if (item == nullptr) {
        continue;
      }
      item->itemIndex = index;
      item->row = row;
      item->column = column;
      mShown.push_back(item);
    }
    // Kept cells are placed again too, so changes to cellSize, spacing or columnCount take effect.
    RectTransform* rect = item->gameObject().GetRectTransform();
    rect->SetAnchorMin({0.0F, 1.0F});
    rect->SetAnchorMax({0.0F, 1.0F});
    rect->SetPivot({0.0F, 1.0F});
    rect->SetSizeDelta(cellSize);
    rect->SetAnchoredPosition({column * (cellSize.x + spacing.x), -row * rowStep});
  }
}

void LoopGridView::LateUpdate() {
  UpdateGridView();
}

} // namespace Engine
