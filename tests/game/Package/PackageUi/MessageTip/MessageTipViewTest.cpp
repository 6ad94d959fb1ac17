#include "game/Package/PackageUi/MessageTip/MessageTipView.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/MessageTip/MessageTipItemView.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <string>
#include <vector>

namespace message_tip_test {

class MessageTipTest : public view_test::ViewFixture {
protected:
  static MessageTipView& Tips() { return *MessageTipView::instance.Get(); }
  // The drawn backing of each tip shown, oldest first.
  std::vector<Engine::Rect> DrawnTips() {
    std::vector<Engine::Rect> rects;
    for (MessageTipItemView* tip : Tips().ShownTips()) {
      if (auto rect = Engine::UiSystem::ScreenRectOf(*tip->contentRect.Get())) {
        rects.push_back(*rect);
      }
    }
    return rects;
  }
  static size_t TipObjects() { return Tips().container->ChildCount(); }
};

TEST_F(MessageTipTest, NewTipsPushOlderOnesUpUntilTheyStackWithTheirSpacing) {
  ASSERT_NE(MessageTipView::instance.Get(), nullptr);
  // Two in one frame: both wait for the end of the frame, then the second moves the first up.
  Game::ShowTipMessage("金币不足");
  Game::ShowTipMessage("体力不足，请稍后再来");
  Frames(1);
  ASSERT_EQ(Tips().ShownTips().size(), 2U);
  Run(0.6); // past the 0.5 s move
  std::vector<Engine::Rect> rects = DrawnTips();
  ASSERT_EQ(rects.size(), 2U);
  EXPECT_NEAR(rects[0].y + rects[0].height + 10.0F, rects[1].y, 0.5F) << "the first sits 10 above the second";
  EXPECT_NEAR(rects[0].x, rects[1].x, 0.5F);
  const float newestTop = rects[1].y;

  // A long tip wraps onto more lines and pushes both older ones by its own height.
  Game::ShowTipMessage(std::string(40, 'W') + " " + std::string(40, 'W') + " " + std::string(40, 'W'));
  Frames(1);
  Run(0.6);
  rects = DrawnTips();
  ASSERT_EQ(rects.size(), 3U);
  EXPECT_GT(rects[2].height, rects[1].height * 1.5F) << "several lines";
  EXPECT_NEAR(rects[1].y + rects[1].height + 10.0F, rects[2].y, 0.5F);
  EXPECT_NEAR(rects[0].y + rects[0].height + 10.0F, rects[1].y, 0.5F);
  EXPECT_LT(rects[1].y, newestTop);
  // The newest is drawn where the first appeared: the middle of the container.
  EXPECT_NEAR(rects[2].y + rects[2].height / 2.0F,
              Engine::UiSystem::ScreenRectOf(*Tips().container.Get())->y +
                  Engine::UiSystem::ScreenRectOf(*Tips().container.Get())->height / 2.0F,
              0.5F);
}

TEST_F(MessageTipTest, EachTipVanishesThreeSecondsAfterItAppearedAndIsReused) {
  Game::ShowTipMessage("第一条");
  Frames(1);
  Run(1.0);
  Game::ShowTipMessage("第二条");
  Frames(1);
  EXPECT_EQ(TipObjects(), 2U);
  Run(1.8); // about 2.9 s after the first
  EXPECT_EQ(DrawnTips().size(), 2U);
  Run(0.2);
  std::vector<MessageTipItemView*> shown = Tips().ShownTips();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0]->contentText->text(), "第二条");
  EXPECT_EQ(DrawnTips().size(), 1U);
  EXPECT_EQ(Tips().RecycledCount(), 1U);
  Run(1.0);
  EXPECT_TRUE(Tips().ShownTips().empty());
  EXPECT_EQ(Tips().RecycledCount(), 2U);
  // The next tips come from the recycler, not from new copies of the template.
  Game::ShowTipMessage("第三条");
  Game::ShowTipMessage("第四条");
  Frames(1);
  EXPECT_EQ(TipObjects(), 2U);
  EXPECT_EQ(Tips().RecycledCount(), 0U);
  EXPECT_EQ(DrawnTips().size(), 2U);
  for (MessageTipItemView* tip : Tips().ShownTips()) {
    EXPECT_LT(tip->Age(), 0.1F) << "a reused tip starts its life again";
  }
}

} // namespace message_tip_test
