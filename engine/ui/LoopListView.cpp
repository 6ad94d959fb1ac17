/*
 * Keeps rows only for the part of a list that lies inside the viewport, and works out where each
 * row goes from a table of sizes. UpdateListView does the main work: it returns rows outside the
 * view to the pool, asks the provider for missing ones, reads their sizes, places them and sets
 * the content's length. Changes to the count, the data or the scroll position end in a call to it,
 * and LateUpdate repeats it to follow scrolling. Sizes of unseen rows are guesses, so row starts
 * and the content's length can shift as rows are measured.
 */
#include "engine/ui/LoopListView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine {

void LoopListView::InitListView(int itemCount, ItemProvider provider) {
  // Must be stored before SetListItemCount, which lays the list out at once and shows nothing
  // without a provider.
  mProvider = std::move(provider);
  PrepareContent();
  SetListItemCount(itemCount, true);
}

void LoopListView::PrepareContent() {
  mScrollRect = gameObject().GetComponent<ScrollRect>();
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  if (content == nullptr) {
    return;
  }
  // The content starts at the viewport's start and spans its cross axis.
  if (Vertical()) {
    content->SetAnchorMin({0.0F, 1.0F});
    content->SetAnchorMax({1.0F, 1.0F});
    content->SetPivot({0.5F, 1.0F});
    content->SetSizeDelta({0.0F, content->SizeDelta().y});
  } else {
    content->SetAnchorMin({0.0F, 0.0F});
    content->SetAnchorMax({0.0F, 1.0F});
    content->SetPivot({0.0F, 0.5F});
    content->SetSizeDelta({content->SizeDelta().x, 0.0F});
  }
}

// Meant to be called by the provider during UpdateListView. The caller gets null when there is no
// content, and the provider may pass that null on.
LoopListViewItem* LoopListView::NewListViewItem(const std::string& templateName) {
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  if (content == nullptr) {
    return nullptr;
  }
  return mPool.Take(templateName, content->gameObject());
}

void LoopListView::SetListItemCount(int itemCount, bool resetPosition) {
  mItemCount = std::max(0, itemCount);
  // The default counts only while there is no positive guess. Once a row has been measured, its
  // size is used for added rows.
  if (mGuess <= 0.0F) {
    mGuess = defaultItemSize;
  }
  // Rows that survive the change keep their size and measured flag. Growing from 5 to 8 adds three
  // unmeasured rows of the guessed size.
  mSizes.resize(static_cast<size_t>(mItemCount), mGuess);
  mMeasured.resize(static_cast<size_t>(mItemCount), false);
  // With every row back in the pool, the update below calls the provider again for each visible
  // index, which is what refreshes the data.
  RecycleAll();
  if (resetPosition) {
    if (RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr) {
      content->SetAnchoredPosition({0.0F, 0.0F});
    }
  }
  UpdateListView();
}

void LoopListView::RefreshAllShownItem() {
  RecycleAll();
  UpdateListView();
}

void LoopListView::RecycleAll() {
  for (LoopListViewItem* item : mShown) {
    mPool.Give(*item);
  }
  mShown.clear();
}

LoopListViewItem* LoopListView::GetShownItemByItemIndex(int index) const {
  for (LoopListViewItem* item : mShown) {
    if (item->itemIndex == index) {
      return item;
    }
  }
  return nullptr;
}

float LoopListView::ViewportLength() {
  RectTransform* view = mScrollRect != nullptr ? mScrollRect->ViewportRect() : nullptr;
  if (view == nullptr) {
    return 0.0F;
  }
  return Vertical() ? view->Size().y : view->Size().x;
}

float LoopListView::ScrollOffset() {
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  if (content == nullptr) {
    return 0.0F;
  }
  // Scrolling forward moves vertical content up (positive y) but horizontal content left (negative
  // x), so the sign is turned to make both offsets grow.
  return Vertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float LoopListView::RowSize(const LoopListViewItem& item) const {
  const RectTransform* rect = item.gameObject().GetRectTransform();
  return rect == nullptr ? defaultItemSize : (Vertical() ? rect->Size().y : rect->Size().x);
}

// Adds the spacing after each earlier row. With sizes 100, 60 and spacing 10, row 2 starts at 180.
// For the item count it gives the end plus one spacing.
float LoopListView::Start(int index) const {
  float start = 0.0F;
  for (int i = 0; i < index; ++i) {
    start += mSizes[static_cast<size_t>(i)] + itemSpacing;
  }
  return start;
}

void LoopListView::PlaceRow(LoopListViewItem& item, float start) {
  RectTransform* rect = item.gameObject().GetRectTransform();
  // Read before the anchors change, because the size delta is relative to them. Only the main-axis
  // length is kept; a zero delta across makes the row as wide as the content.
  const Vector2 size = rect->Size();
  if (Vertical()) {
    rect->SetAnchorMin({0.0F, 1.0F});
    rect->SetAnchorMax({1.0F, 1.0F});
    rect->SetPivot({0.5F, 1.0F});
    rect->SetSizeDelta({0.0F, size.y});
    rect->SetAnchoredPosition({0.0F, -start});
  } else {
    rect->SetAnchorMin({0.0F, 0.0F});
    rect->SetAnchorMax({0.0F, 1.0F});
    rect->SetPivot({0.0F, 0.5F});
    rect->SetSizeDelta({size.x, 0.0F});
    rect->SetAnchoredPosition({start, 0.0F});
  }
}

void LoopListView::UpdateListView() {
  // Looks the scroll rect up again if it was not there earlier.
  if (mScrollRect == nullptr) {
    PrepareContent();
  }
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  if (content == nullptr || !mProvider) {
    return;
  }
  // Content pulled past its start gives a negative offset, which is treated as the start of the
  // list.
  const float offset = std::max(0.0F, ScrollOffset());
  const float end = offset + ViewportLength();
  // Rows that left the view go back to the pool first, so the new ones can reuse them.
  std::vector<LoopListViewItem*> keep;
  float start = 0.0F;
  std::vector<float> starts(static_cast<size_t>(mItemCount));
  for (int i = 0; i < mItemCount; ++i) {
    starts[static_cast<size_t>(i)] = start;
    start += mSizes[static_cast<size_t>(i)] + itemSpacing;
  }
  for (LoopListViewItem* item : mShown) {
    const int i = item->itemIndex;
    // The range test comes first so that an index outside the list never reaches the tables. Rows
    // that only touch a viewport edge do not count as visible.
    const bool visible = i >= 0 && i < mItemCount && starts[static_cast<size_t>(i)] < end &&
                         starts[static_cast<size_t>(i)] + mSizes[static_cast<size_t>(i)] > offset;
    if (visible) {
      keep.push_back(item);
    } else {
      mPool.Give(*item);
    }
  }
  mShown = std::move(keep);
  start = 0.0F;
  // Starts are summed again here, since a row measured in this pass moves the ones after it. The
  // walk ends at the first row beyond the view.
  for (int i = 0; i < mItemCount && start < end; ++i) {
    LoopListViewItem* item = GetShownItemByItemIndex(i);
    if (item == nullptr && start + mSizes[static_cast<size_t>(i)] > offset) {
      item = mProvider(*this, i);
      // A null from the provider leaves a gap of the row's current size, and the index is asked
      // for again on the next update.
      if (item != nullptr) {
        item->itemIndex = i;
        mShown.push_back(item);
      }
    }
    if (item != nullptr) {
      // A filled row knows its own size, and is the best guess for rows not seen yet.
      mSizes[static_cast<size_t>(i)] = RowSize(*item);
      // Only a row's first measurement changes the guess. If row 0 of three rows guessed at 100
      // measures 60, rows 1 and 2 become 60 as well, and row 1 starts at 60 plus spacing.
      if (!mMeasured[static_cast<size_t>(i)]) {
        mMeasured[static_cast<size_t>(i)] = true;
        mGuess = mSizes[static_cast<size_t>(i)];
        for (size_t k = 0; k < mSizes.size(); ++k) {
          if (!mMeasured[k]) {
            mSizes[k] = mGuess;
          }
        }
      }
      PlaceRow(*item, start);
    }
    start += mSizes[static_cast<size_t>(i)] + itemSpacing;
  }
  // The last row has no spacing after it: three rows of 100 with spacing 10 give 320.
  const float total = mItemCount > 0 ? Start(mItemCount) - itemSpacing : 0.0F;
  if (Vertical()) {
    content->SetSizeDelta({content->SizeDelta().x, total});
  } else {
    content->SetSizeDelta({total, content->SizeDelta().y});
  }
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
  RectTransform* content = mScrollRect != nullptr ? mScrollRect->ContentRect() : nullptr;
  if (content == nullptr || mItemCount == 0) {
    return;
  }
  index = std::clamp(index, 0, mItemCount - 1);
  const float total = Start(mItemCount) - itemSpacing;
  // The furthest scroll that still fills the viewport. Ten rows of 100 without spacing in a
  // viewport of 250 allow 750, so asking for row 9 (start 900) stops at 750.
  const float most = std::max(0.0F, total - ViewportLength());
  const float to = std::clamp(Start(index) - offset, 0.0F, most);
  content->SetAnchoredPosition(Vertical() ? Vector2{content->AnchoredPosition().x, to}
                                          : Vector2{-to, content->AnchoredPosition().y});
  // Ends a glide still running, which would otherwise carry the content away from the chosen row.
  mScrollRect->StopMovement();
  UpdateListView();
}

void LoopListView::LateUpdate() {
  UpdateListView();
}

} // namespace Engine
