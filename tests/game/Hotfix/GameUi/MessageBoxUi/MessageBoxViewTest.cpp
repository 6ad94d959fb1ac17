/*
 * Opens message boxes through MessageBoxModule and through the presenter hooks of Game and
 * GameMode, taps their buttons and checks what is left: texts, callbacks, sounds and whether the
 * box is still there. The boxes share the id ViewId::MessageBoxUi, so OpenBox finds whichever one
 * is up, and tests that open several remove or close one before they rely on the next. The test of
 * broken templates exchanges the configuration row and the resources path, and has to put both
 * back before the real box can open. The last test draws a box into an offscreen target and
 * compares it with a stored picture.
 */
#include "game/Hotfix/GameUi/MessageBoxUi/View/MessageBoxView.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GamePlay/Scene/GameMode.h"
#include "game/Hotfix/GameUi/MessageBoxUi/Module/MessageBoxModule.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Package/AssetManager/Tarn.h"
#include "game/Package/PackageUi/Framework/UiConfigManger.h"
#include "tests/engine/ui/PixelProbe.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace message_box_test {

// Keeps the ids of played sounds in order, so a test can count them.
class MessageBoxTest : public view_test::ViewFixture {
protected:
  void SetUp() override {
    // The base goes first, so the sound hook set below is the one in force during the test,
    // whatever the base installs.
    view_test::ViewFixture::SetUp();
    Game::GetPresenters().playSound = [this](std::string_view id) { sounds.emplace_back(id); };
  }

  static MessageBoxModule& Boxes() {
    return *GameModuleManager::Instance().GetOpenModule<MessageBoxModule>();
  }
  static MessageBoxView* OpenBox() {
    UiView* view = GameUi::Instance()->GetView(ViewId::MessageBoxUi);
    // A view that exists but is inactive counts as no box. Where the view itself has to be gone,
    // the tests ask HasView as well.
    return view != nullptr && view->gameObject().ActiveSelf() ? dynamic_cast<MessageBoxView*>(view) : nullptr;
  }
  std::string TextOf(const char* path) {
    auto* text = FindComponent<Engine::Text>(OpenBox(), path);
    // The placeholder turns a missing text into a failed comparison that shows what was found,
    // instead of a null access.
    return text != nullptr ? text->text() : std::string("<none>");
  }

  std::vector<std::string> sounds;
};

// What each button does with and without its callback, as the player meets it.
TEST_F(MessageBoxTest, ButtonsRunTheirCallbacksAndOnlyCloseWithoutOneRemovesTheBox) {
  // One row per tap: the button, whether the box was given callbacks, and what is expected of the
  // callback, the box and the sound.
  struct Case {
    const char* name;
    const char* button;
    bool withCallbacks;
    const char* expectedCall; // "" none
    bool staysOpen;
    bool closeSound;
  };
  const Case cases[] = {
      {"close without a callback removes", "Content/Panel/CloseButton", false, "", false, true},
      {"close with a callback leaves it to the caller", "Content/Panel/CloseButton", true, "close", true,
       true},
      {"no without a callback keeps it", "Content/Panel/LeftButton", false, "", true, true},
      {"no with a callback", "Content/Panel/LeftButton", true, "left", true, true},
      {"yes without a callback keeps it", "Content/Panel/RightButton", false, "", true, false},
      {"yes with a callback, no sound", "Content/Panel/RightButton", true, "right", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    // Builds a callback that records its own label. It refers to this round's vector, which
    // outlives the box's use of it because the box is removed at the end of the round; the label
    // is captured by value.
    const auto note = [&calls](const char* what) {
      return MessageBoxModule::Action([&calls, what](MessageBoxView* view) {
        EXPECT_NE(view, nullptr);
        calls.emplace_back(what);
      });
    };
    // Cleared before the box opens, so a "Close" played by the opening itself would be counted
    // too.
    sounds.clear();
    if (c.withCallbacks) {
      Boxes().ShowNoYesMessageBox("要离开吗？", note("left"), note("right"), note("close"));
    } else {
      Boxes().ShowNoYesMessageBox("要离开吗？", nullptr, nullptr, nullptr);
    }
    Frames(1);
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(TextOf("Content/Panel/LeftButton/Text"), "否");
    EXPECT_EQ(TextOf("Content/Panel/RightButton/Text"), "是");
    ASSERT_TRUE(Tap(OpenBox(), c.button));
    // Comparing the whole list also catches a callback that runs twice, or a neighbour's callback
    // that runs along with the right one.
    EXPECT_EQ(calls, std::string(c.expectedCall).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.expectedCall});
    EXPECT_EQ(OpenBox() != nullptr, c.staysOpen);
    // Every tap also plays the click feedback; the box adds its own "Close".
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Close"), c.closeSound ? 1 : 0);
    // Five of the six cases leave the box open, so it is removed before the next round. In the
    // first case it is already closed when this is called.
    Boxes().RemoveMessageBoxView();
    Frames(1);
  }
}

TEST_F(MessageBoxTest, OneButtonBoxHidesTheLeftButtonAndCentresTheRightOne) {
  Game::ShowErrorMessage("背包已满", 1); // style 1: a one-button box through the presenters
  Frames(1);
  MessageBoxView* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf("Content/Panel/ContentText"), "背包已满");
  EXPECT_EQ(TextOf("Content/Panel/RightButton/Text"), "确定");
  EXPECT_FALSE(IsDrawn(Find(box, "Content/Panel/LeftButton")));
  const Engine::Vector2 right = CenterOf(Find(box, "Content/Panel/RightButton"));
  // 960 is the middle of a screen 1920 wide, twice the width that the picture test uses.
  EXPECT_NEAR(right.x, 960.0F, 0.5F);
  // Tapping where the left button would be does nothing; confirm closes the box.
  TapAt({right.x - 440.0F, right.y});
  EXPECT_NE(OpenBox(), nullptr);
  ASSERT_TRUE(Tap(box, "Content/Panel/RightButton"));
  Frames(1);
  EXPECT_EQ(OpenBox(), nullptr);
  // OpenBox would also be null for a view that is only switched off; this shows that the view is
  // gone.
  EXPECT_FALSE(GameUi::Instance()->HasView(ViewId::MessageBoxUi));
}

TEST_F(MessageBoxTest, AnotherBoxReplacesTheOpenOnesDataAndTheGameModesQuestionAnswersOnYes) {
  int yes = 0;
  // The module's plain box stays open on a No without a callback, as the first test shows. A
  // question asked through this hook closes on No, so the hook has to see to that itself.
  GameMode::GetPresenters().showYesNoMessageBox("复活需要消耗体力", [&yes] { ++yes; });
  Frames(1);
  MessageBoxView* first = OpenBox();
  ASSERT_NE(first, nullptr);
  // No closes the question without an answer.
  ASSERT_TRUE(Tap(first, "Content/Panel/LeftButton"));
  Frames(1);
  EXPECT_EQ(OpenBox(), nullptr);
  EXPECT_EQ(yes, 0);

  GameMode::GetPresenters().showYesNoMessageBox("复活需要消耗体力", [&yes] { ++yes; });
  // Asked with no frame in between, so the second box meets the first one's data while it is still
  // fresh. The question it replaces must not be answered by that.
  Boxes().ShowTwoButtonMessageBox("换一个问题", "左", "右", nullptr, nullptr, nullptr);
  Frames(1);
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_EQ(TextOf("Content/Panel/ContentText"), "换一个问题");
  EXPECT_EQ(TextOf("Content/Panel/LeftButton/Text"), "左");
  Boxes().RemoveMessageBoxView();
  Frames(1);

  GameMode::GetPresenters().showYesNoMessageBox("复活需要消耗体力", [&yes] { ++yes; });
  Frames(1);
  ASSERT_TRUE(Tap(OpenBox(), "Content/Panel/RightButton"));
  Frames(1);
  // The counter runs over three questions: No left it at 0, the replaced question added nothing,
  // and Yes makes it 1.
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(OpenBox(), nullptr);
}

// A template swapped for broken ones: each is refused with its path and its fault, nothing of
// it stays open, and the real box opens again afterwards.
TEST_F(MessageBoxTest, BrokenTemplatesAreRefusedWithTheirPathAndPlayGoesOn) {
  // A resources folder of its own, so the shipped templates are not touched.
  const std::filesystem::path root = persistent / "BrokenResources";
  std::filesystem::create_directories(root / "Broken");
  const auto write = [&root](const char* name, const std::string& text) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "Broken" / (std::string(name) + ".json")) << text;
  };
  // The templates fail at different stages: this one is cut off and does not parse, the next has
  // no view component, the last has a view without its buttons. "Broken/Missing" is deliberately
  // not written.
  write("Malformed", "{ \"name\": \"MessageBoxUi\", ");
  write("NoView",
        R"({ "name": "MessageBoxUi", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ] })");
  write("NoButtons",
        R"({ "name": "MessageBoxUi", "components": [ { "type": "RectTransform" }, { "type": "Canvas" },
      { "type": "MessageBoxView", "fields": { "content": "" } } ] })");
  // Starts before the first case and runs through them, because the messages are searched together
  // afterwards.
  Engine::Log::Capture log;
  // Remembered before the switch, so the real path can be put back below.
  const std::filesystem::path shipped = Engine::Application::ResourcesPath();
  Engine::Application::SetResourcesPath(root);
  struct Case {
    const char* path;
    const char* fault;
  };
  const Case cases[] = {
      {"Broken/Missing", "can't be loaded"},
      {"Broken/Malformed", "can't be loaded"},
      {"Broken/NoView", "Needs a UIView Script"},
      {"Broken/NoButtons", "lacks leftButton, rightButton, closeButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The id's old row goes before the new one is added, so the box is built from this case's
    // template.
    UiConfigManger::RemoveConfig(ViewId::MessageBoxUi);
    UiConfigManger::AddConfig(
        std::make_shared<const UiConfig>(ViewId::MessageBoxUi, c.path, UiConfigManger::MessageBox));
    // The refusal shows in two ways: the call returns null, and a frame later no view is
    // registered under the id.
    EXPECT_EQ(Boxes().ShowConfirmButtonMessageBox("内容", nullptr, nullptr), nullptr);
    Frames(1);
    EXPECT_FALSE(GameUi::Instance()->HasView(ViewId::MessageBoxUi));
  }
  for (const Case& c : cases) {
    bool named = false;
    for (const Engine::Log::Line& line : log.Lines()) {
      // Level, path and fault have to stand in the same line; a path in one message and the fault
      // in another do not count. Once a line has matched, the result stays true.
      named =
          named || (line.level == Engine::LogLevel::Error && line.text.find(c.path) != std::string::npos &&
                    line.text.find(c.fault) != std::string::npos);
    }
    EXPECT_TRUE(named) << c.path << ": " << c.fault;
  }
  EXPECT_EQ(gameUi->ShowView(static_cast<ViewId>(4321)), nullptr); // no row: nothing opens

  // Row and path are both put back before the next box: the row names the real template, and the
  // path says where it is looked for.
  UiConfigManger::RemoveConfig(ViewId::MessageBoxUi);
  UiConfigManger::AddConfig(std::make_shared<const UiConfig>(
      ViewId::MessageBoxUi, "Package_p/Ui/MessageBoxUi/prefab/MessageBoxUi", UiConfigManger::MessageBox));
  Engine::Application::SetResourcesPath(shipped);
  Game::ShowErrorMessage("继续游戏", 1);
  Frames(1);
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_TRUE(Tap(OpenBox(), "Content/Panel/CloseButton"));
  Frames(1);
  EXPECT_EQ(OpenBox(), nullptr);
}

// The two-button box drawn on a half-size screen (the scaler at work) against its committed
// picture. After an intended change of the template or the skin, run this test once with
// TARN_UPDATE_REFERENCE=1, look at the new picture and commit it.
TEST_F(MessageBoxTest, TheTwoButtonBoxLooksLikeItsReferencePicture) {
  constexpr int Width = 960;
  constexpr int Height = 540;
  Engine::OffscreenTarget target(Width, Height);
  ASSERT_NE(target.Backend(), nullptr);
  Engine::Graphics::SetBackend(target.Backend());
  // Drops the screen size override, so that the size of the target counts for the layout.
  Engine::Canvas::SetScreenSizeOverride(std::nullopt);
  Boxes().ShowTwoButtonMessageBox("确定要离开这里吗？\n离开后体力不会返还。",
                                  Localization::GetPackageText("No"), Localization::GetPackageText("Yes"),
                                  nullptr, nullptr, nullptr);
  Frames(2);
  // A few facts that hold whatever the font draws: the shade darkens the corner, the buttons sit
  // where the half-size screen puts them.
  const Engine::Rect right = *Engine::UiSystem::ScreenRectOf(*Find(OpenBox(), "Content/Panel/RightButton"));
  // Measured in the pixels of the small screen: the button is 170 wide and its middle lies 110
  // right of the screen's middle, 480 + 110 = 590, so its left edge is at 505.
  EXPECT_NEAR(right.width, 170.0F, 0.5F);
  EXPECT_NEAR(right.x + right.width / 2.0F, 480.0F + 110.0F, 0.5F);
  const std::filesystem::path reference = std::filesystem::path(TARN_SOURCE_DIR) /
                                          "tests/game/Hotfix/GameUi/MessageBoxUi/reference/messagebox.png";
  // The drawn picture goes to the build tree, apart from the reference in the source tree, so the
  // two can be compared by eye after a failure.
  const std::filesystem::path actual =
      std::filesystem::path(TARN_BINARY_DIR) / "test-output/ui/messagebox/messagebox.actual.png";
  // The limit checked below is 960 * 540 / 200 = 2592 of the 518400 pixels.
  const UiTest::ReferenceComparison comparison =
      UiTest::CompareWithReference(target.Surface(), reference, actual);
  // The backend belongs to the local target, so it is detached before the ASSERT below can leave
  // the function and destroy that target.
  Engine::Graphics::SetBackend(nullptr);
  ASSERT_TRUE(comparison.loaded) << "missing reference " << reference << "; the drawn image is " << actual;
  // At most 0.5 % of the pixels may differ by more than the per-channel tolerance.
  EXPECT_LE(comparison.differing, Width * Height / 200)
      << "worst channel difference " << comparison.worst << "; see " << actual;
}

} // namespace message_box_test
