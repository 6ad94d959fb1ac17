#include "engine/ui/LoopListView.h"

#include "UiTestScene.h"
#include "engine/ui/LoopGridView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

using namespace Engine;

namespace {

class Recycling : public UiTest::UiFixture {
protected:
  // A 400 × 300 scroll area with its content, carrying a list or grid.
  GameObject* MakeScrollArea() {
    GameObject* view = AddBox(canvasObject, "List", {400, 300});
    GameObject* content = AddElement(view, "Content", {0, 1}, {1, 1}, {0.5F, 1}, {0, 0});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = false;
    return view;
  }
  static LoopItemPool::Builder RowBuilder(float height) {
    return [height](GameObject& parent) {
      GameObject* row = parent.CreateChild("Row");
      row->AddRectTransform().SetSizeDelta({0, height});
      row->AddComponent<Text>();
      return row;
    };
  }
  std::set<int> ShownIndexes(const std::vector<LoopListViewItem*>& cells) {
    std::set<int> indexes;
    for (auto* cell : cells) {
      if (cell->gameObject().ActiveSelf()) {
        indexes.insert(cell->itemIndex);
      }
    }
    return indexes;
  }

  std::vector<int> provided; // indexes the provider was asked for, in order
};

} // namespace

TEST_F(Recycling, AListMakesOnlyTheRowsInViewAndReusesThemWhileScrolling) {
  GameObject* view = MakeScrollArea();
  auto* list = view->AddComponent<LoopListView>();
  list->Pool().AddTemplate("LogItem", RowBuilder(50));
  list->itemSpacing = 10;
  std::vector<LoopListViewItem*> cells;
  list->InitListView(100, [&](LoopListView& l, int index) {
    provided.push_back(index);
    LoopListViewItem* item = l.NewListViewItem("LogItem");
    if (std::find(cells.begin(), cells.end(), item) == cells.end()) {
      cells.push_back(item);
    }
    item->gameObject().GetComponent<Text>()->SetText("第" + std::to_string(index) + "行");
    return item;
  });
  // 300 units show rows 0 … 4 (each 60 apart, the fifth starting at 240).
  EXPECT_EQ(ShownIndexes(cells), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->Pool().CreatedCount(), 5U);
  RectTransform* content = view->GetComponent<ScrollRect>()->ContentRect();
  EXPECT_FLOAT_EQ(content->Size().y, 100 * 60 - 10);

  // Scrolling down row by row never makes more than one extra row.
  for (int step = 0; step < 200; ++step) {
    view->GetComponent<ScrollRect>()->MoveContent({0, 29});
    list->UpdateListView();
  }
  EXPECT_LE(list->Pool().CreatedCount(), 6U);
  EXPECT_EQ(ShownIndexes(cells), (std::set<int>{95, 96, 97, 98, 99}));
  EXPECT_EQ(list->GetShownItemByItemIndex(99)->gameObject().GetComponent<Text>()->text(), "第99行");
  // Each shown row sits where its index puts it: row 97 starts 97 × 60 below the content's top.
  EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(97)->gameObject().GetRectTransform()->AnchoredPosition().y,
                  -97 * 60.0F);

  // Jumping to a row shows it at the top; fewer rows than fit show them all.
  list->MovePanelToItemIndex(40);
  EXPECT_EQ(ShownIndexes(cells), (std::set<int>{40, 41, 42, 43, 44}));
  list->SetListItemCount(2);
  EXPECT_EQ(ShownIndexes(cells), (std::set<int>{0, 1}));
  EXPECT_LE(list->Pool().CreatedCount(), 6U);
}

TEST_F(Recycling, RowsThatSizeThemselvesAreLaidOutByTheirOwnHeights) {
  GameObject* view = MakeScrollArea();
  auto* list = view->AddComponent<LoopListView>();
  list->Pool().AddTemplate("LogItem", RowBuilder(10));
  list->InitListView(4, [&](LoopListView& l, int index) {
    LoopListViewItem* item = l.NewListViewItem("LogItem");
    // Like a log row that fits its text: rows 40, 80, 120, 160 high.
    item->gameObject().GetRectTransform()->SetSize({400, 40.0F * static_cast<float>(index + 1)});
    return item;
  });
  EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(2)->gameObject().GetRectTransform()->AnchoredPosition().y,
                  -120.0F);
  EXPECT_EQ(list->ShownItemCount(), 4);
  EXPECT_FLOAT_EQ(view->GetComponent<ScrollRect>()->ContentRect()->Size().y, 400.0F);
}

TEST_F(Recycling, AGridFillsRowsOfColumnsAndRecyclesWholeRows) {
  GameObject* view = MakeScrollArea();
  auto* grid = view->AddComponent<LoopGridView>();
  grid->cellSize = {100, 100};
  grid->columnCount = 4;
  grid->Pool().AddTemplate("Cell", RowBuilder(100));
  std::vector<std::pair<int, int>> places;
  grid->InitGridView(30, [&](LoopGridView& g, int index, int row, int column) {
    places.emplace_back(row, column);
    (void)index;
    return g.NewListViewItem("Cell");
  });
  // 300 units high: rows 0 … 3 (row 3 starts at the bottom edge) of 4 columns.
  EXPECT_EQ(grid->ShownItemCount(), 16);
  EXPECT_EQ(places[5], (std::pair<int, int>{1, 1}));
  EXPECT_FLOAT_EQ(grid->GetShownItemByItemIndex(6)->gameObject().GetRectTransform()->AnchoredPosition().x,
                  200.0F);
  view->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.0F); // the bottom: 8 rows, 500 spare
  grid->UpdateGridView();
  EXPECT_NE(grid->GetShownItemByItemIndex(29), nullptr);
  EXPECT_EQ(grid->GetShownItemByItemIndex(0), nullptr);
  EXPECT_LE(grid->Pool().CreatedCount(), 16U);
}
