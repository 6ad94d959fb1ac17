#include "game/Hotfix/GameUi/ScrollMessageUi/View/ScrollMessageView.h"

#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/ScrollMessageUi/Module/ScrollMessageModule.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <string>

namespace scroll_message_test {

// The notice line the interface root makes, at a quick speed so that runs take a few seconds.
class ScrollMessages : public view_test::ViewFixture {
protected:
  void SetUp() override {
    ViewFixture::SetUp();
    line = ScrollMessageView::instance.Get();
    ASSERT_NE(line, nullptr);
    line->scrollSpeed = 1000.0F;
  }
  ScrollMessageModule& Module() {
    return *GameModuleManager::Instance().GetOpenModule<ScrollMessageModule>();
  }
  // The text of the notice running now, or empty.
  std::string Running() {
    const auto running = line->RunningMessages();
    return running.empty() ? std::string() : running.front()->GetData().message;
  }
  // Seconds of frames until the notice running is `message` (or the limit passes).
  double SecondsUntilRunning(const std::string& message, double limit) {
    int frames = 0;
    while (Running() != message && frames < limit * 60) {
      Frames(1);
      ++frames;
    }
    return frames / 60.0;
  }
  bool BackgroundShown() { return line->background->gameObject().ActiveSelf(); }

  ScrollMessageView* line = nullptr;
};

TEST_F(ScrollMessages, TheLineIsUnderTheRootMeasuredAndHidesItsBackgroundUntilANoticeRuns) {
  EXPECT_EQ(line->gameObject().Parent(), &gameUi->gameObject());
  // Measured on its first frame: the drawn width of the line, not the 1920 it assumes before.
  const std::optional<Engine::Rect> drawn = Engine::UiSystem::ScreenRectOf(line->gameObject());
  ASSERT_TRUE(drawn.has_value());
  EXPECT_FLOAT_EQ(line->Width(), drawn->width);
  EXPECT_LT(line->Width(), 1920.0F);
  EXPECT_FALSE(BackgroundShown());
  EXPECT_FALSE(line->IsShowing());
}

TEST_F(ScrollMessages, ANoticeCrossesItsCountOfTimesBeforeTheNextStarts) {
  struct Case {
    int count;
    int crossings;
  };
  for (const Case c : {Case{2, 2}, Case{1, 1}, Case{0, 1}}) {
    const std::string first = "公告" + std::to_string(c.count);
    Module().ShowScrollMessage(first, c.count);
    Module().ShowScrollMessage("下一条", 1);
    Frames(2); // the text is laid out, the run starts at the right edge
    ASSERT_EQ(Running(), first);
    ScrollMessageItemView* item = line->RunningMessages().front();
    const float lineWidth = line->Width();
    EXPECT_NEAR(item->X(), lineWidth, 20.0F) << "starts just past the right edge";
    EXPECT_TRUE(BackgroundShown());
    const float width = item->MessageWidth();
    ASSERT_GT(width, 24.0F);
    const double crossing = (width + lineWidth) / 1000.0;
    Frames(static_cast<int>(crossing * 60 / 2));
    EXPECT_NEAR(item->X(), (lineWidth - width) / 2, 30.0F) << "half way across";
    const double waited = SecondsUntilRunning("下一条", 10.0) + 2.0 / 60.0 + crossing / 2;
    EXPECT_NEAR(waited, c.crossings * crossing, 0.1) << "count " << c.count;
    // The second notice ends too, and the line goes quiet.
    SecondsUntilRunning("", 10.0);
    EXPECT_FALSE(line->IsShowing());
    EXPECT_FALSE(BackgroundShown());
  }
}

TEST_F(ScrollMessages, ClearHidesTheRunningNoticeAtOnceAndDropsTheQueue) {
  Module().ShowScrollMessage("维护公告", 3);
  Module().ShowScrollMessage("活动公告", 1);
  Frames(30);
  ScrollMessageItemView* item = line->RunningMessages().front();
  EXPECT_EQ(line->WaitingCount(), 1U);
  Module().Clear();
  EXPECT_FALSE(item->gameObject().ActiveSelf());
  EXPECT_TRUE(line->RunningMessages().empty());
  EXPECT_EQ(line->WaitingCount(), 0U);
  EXPECT_FALSE(BackgroundShown());
  Frames(120);
  EXPECT_EQ(Running(), "");
  // The notice object is used again for the next notice.
  Module().ShowScrollMessage("新公告", 1);
  ASSERT_EQ(Running(), "新公告");
  EXPECT_EQ(line->RunningMessages().front(), item);
}

TEST_F(ScrollMessages, NoticesRaisedBeforeTheLineExistsRunWhenItArrives) {
  Engine::GameObject* lineObject = &line->gameObject();
  Engine::GameObject::Destroy(lineObject);
  Frames(1);
  EXPECT_EQ(ScrollMessageView::instance.Get(), nullptr);
  Module().ShowScrollMessage("早到的公告", 1);
  EXPECT_EQ(Module().GetModuleData().waitingList.size(), 1U);
  ScrollMessageView* fresh = ScrollMessageView::Create(gameUi->gameObject());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(Module().GetModuleData().waitingList.empty());
  EXPECT_TRUE(fresh->IsShowing());
}

} // namespace scroll_message_test
