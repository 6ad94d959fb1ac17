#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LoopItemPool.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class LoopListViewItem;
class RectTransform;
class ScrollRect;

// A recycling list on a ScrollRect: only the rows that can be seen exist, and rows that
// scroll out are reused for the ones that scroll in. The item provider makes (through
// NewListViewItem) and fills the row of an index; a row's own height (or width) after filling
// is its size, so rows may differ.
class LoopListView : public Component {
public:
  enum class ArrangeType { TopToBottom, LeftToRight };
  using ItemProvider = std::function<LoopListViewItem*(LoopListView& view, int index)>;

  ArrangeType arrangeType = ArrangeType::TopToBottom;
  float itemSpacing = 0.0F;       // canvas units between rows
  float defaultItemSize = 100.0F; // a row's size until any row has been shown

  LoopItemPool& Pool() { return mPool; }
  void InitListView(int itemCount, ItemProvider provider);
  // A row of that template for the provider to fill (reused when one waits).
  LoopListViewItem* NewListViewItem(const std::string& templateName);
  int ItemCount() const { return mItemCount; }
  // Changes the number of rows; resetPosition scrolls back to the first row.
  void SetListItemCount(int itemCount, bool resetPosition = true);
  // Fills every shown row again (their data changed).
  void RefreshAllShownItem();
  // Scrolls so the row of that index starts `offset` units after the viewport's start.
  void MovePanelToItemIndex(int index, float offset = 0.0F);
  // Lays the rows out for the current scroll position (also every late frame).
  void UpdateListView();

  int ShownItemCount() const { return static_cast<int>(mShown.size()); }
  // The shown row of that index, or null.
  LoopListViewItem* GetShownItemByItemIndex(int index) const;
  // The scroll offset: how far the content has moved past its start.
  float ScrollOffset();

  std::string TypeName() const override { return "LoopListView"; }

protected:
  void LateUpdate() override;

private:
  bool Vertical() const { return arrangeType == ArrangeType::TopToBottom; }
  float ViewportLength();
  float RowSize(const LoopListViewItem& item) const;
  void PlaceRow(LoopListViewItem& item, float start);
  void PrepareContent();
  void RecycleAll();
  float Start(int index) const; // where a row begins along the main axis

  ScrollRect* mScrollRect = nullptr;
  LoopItemPool mPool;
  ItemProvider mProvider;
  int mItemCount = 0;
  std::vector<float> mSizes;             // per row: measured once shown, else the guess
  std::vector<bool> mMeasured;           // the row has been shown and its size read
  float mGuess = 0.0F;                   // size of rows not shown yet: the last one measured
  std::vector<LoopListViewItem*> mShown; // current rows (owned by the scene; recycled, never destroyed)
};

} // namespace Engine
