/*
 * Checks the notice and age-notice boards from the raw downloaded bytes to the text on screen.
 * Clean is tested alone as the filter between download and display; the other tests launch the
 * start-up scene and read what the boards show. Pages are files in a temporary folder reached by a
 * file address, so Web() must run before Launch writes the configuration. A missing or refused
 * page must never hold up the login screen.
 */
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/net/FileUri.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgeNoticeModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeDownload.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "tests/game/Hotfix/GameUi/LoginUi/StartupFixture.h"

namespace {

using startup_test::StartupFixture;

TEST(NoticeDownloadTest, OnlyReadableTextIsShown) {
  struct Case {
    std::string raw;
    std::optional<std::string> shown;
  };
  // An empty text is accepted, not refused. The string with a zero byte needs its length of 8
  // given, as a plain literal would end at the zero. The cut text has two bytes of a three-byte
  // character, and the accepted edge row holds U+0800, U+D7FF, U+10000 and U+10FFFF.
  const Case cases[] = {
      {"今日维护\n请留意", "今日维护\n请留意"},
      {"line\r\nnext\rlast", "line\nnext\nlast"},
      {"", ""},
      {"tab\there", "tab\there"},
      {std::string("nul\0byte", 8), std::nullopt},
      {"\x1b[31mred", std::nullopt},
      {"\xff\xfe not utf-8", std::nullopt},
      {"cut \xe4\xbb", std::nullopt},
      // Forms a strict reader of UTF-8 refuses: an overlong "/", a UTF-16 surrogate, a code
      // point beyond U+10FFFF; their neighbours at the edges are characters.
      {"\xe0\x80\xaf", std::nullopt},
      {"\xc0\xaf", std::nullopt},
      {"\xed\xa0\x80", std::nullopt},
      {"\xf4\x90\x80\x80", std::nullopt},
      {"\xf0\x8f\xbf\xbf", std::nullopt},
      {"\xe0\xa0\x80\xed\x9f\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
       "\xe0\xa0\x80\xed\x9f\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
      {std::string(NoticeDownload::MaxLength + 1, 'a'), std::nullopt},
  };
  for (const Case& c : cases) {
    std::string why;
    // Only the first 20 bytes go into the message, because one case is longer than MaxLength.
    EXPECT_EQ(NoticeDownload::Clean(c.raw, why), c.shown) << c.raw.substr(0, 20);
    // The reason must be empty exactly when a text is returned, so a caller may go by either one.
    EXPECT_EQ(why.empty(), c.shown.has_value()) << "a refusal says why: " << c.raw.substr(0, 20);
  }
}

class NoticeTest : public StartupFixture {
protected:
  // Serves the notice pages from a folder through file:// addresses.
  std::filesystem::path Web() {
    const std::filesystem::path web = persistent / "web";
    std::filesystem::create_directories(web);
    // The address ends in a slash so that the page name can follow it directly.
    config["rootWebUrl"] = Engine::FilePathToUri(web) + "/";
    config["notice"] = "notice.txt";
    config["ageNotice"] = "age.txt";
    return web;
  }
  // Null covers both a module that does not exist yet and one whose board is closed, which lets it
  // serve as a wait condition.
  NoticeView* Notice() {
    NoticeModule* module = Module<NoticeModule>();
    return module != nullptr ? module->GetNoticeView() : nullptr;
  }
};

TEST_F(NoticeTest, ADownloadedNoticeShowsOnceAndClosesWithItsButton) {
  // Web() creates the folder and sets the addresses as well as returning the path, so the file can
  // be opened in the same expression.
  std::ofstream(Web() / "notice.txt") << "服务器将于今晚维护";
  Launch();
  ASSERT_TRUE(LoginReady());
  ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }, 1.0)) << "a notice shows itself";
  Frames(2);
  EXPECT_EQ(Notice()->Content(), "服务器将于今晚维护");
  ASSERT_TRUE(Tap(ObjectOf(Notice()->closeButton)));
  Frames(1);
  EXPECT_EQ(Notice(), nullptr);
  // A full second without a board shows that closing it does not bring it back.
  Run(1.0);
  EXPECT_EQ(Notice(), nullptr) << "shown by itself only once per login pass";

  ASSERT_TRUE(Tap(ObjectOf(Login()->noticeButton)));
  ASSERT_NE(Notice(), nullptr) << "the login screen's button opens it again";
  EXPECT_EQ(Notice()->Content(), "服务器将于今晚维护");
}

TEST_F(NoticeTest, ALongNoticeScrollsInsideItsBoard) {
  std::string text;
  // Sixty lines are meant to be taller than the board, since a text that fits would have nothing
  // to scroll.
  for (int line = 1; line <= 60; ++line) {
    text += "第" + std::to_string(line) + "条：服务器维护说明\n";
  }
  std::ofstream(Web() / "notice.txt") << text;
  Launch();
  ASSERT_TRUE(LoginReady());
  ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }, 1.0));
  Frames(2);
  Engine::GameObject* scroll = Find(Notice(), "Content/Panel/Scroll");
  Engine::GameObject* content = &Notice()->contentText.Get()->gameObject();
  const std::optional<Engine::Rect> board = Engine::UiSystem::ScreenRectOf(*scroll);
  ASSERT_TRUE(board.has_value());
  const float top = content->GetRectTransform()->AnchoredPosition().y;
  const Engine::Vector2 centre = CenterOf(scroll);
  // The hand moves towards a smaller y, which is up on the screen, while the text's anchored y
  // grows as it moves up. The check asks for 100 of the 400 units dragged, leaving room for
  // scaling and the start of the drag.
  Drag(centre, {centre.x, centre.y - 400.0F}, 8);
  Frames(10);
  EXPECT_GT(content->GetRectTransform()->AnchoredPosition().y, top + 100.0F)
      << "dragged up, the text moved up";
  const std::optional<Engine::Rect> after = Engine::UiSystem::ScreenRectOf(*scroll);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->height, board->height) << "the board itself stays";
}

TEST_F(NoticeTest, NoNoticeMeansNothingShownAndStartUpGoesOn) {
  struct Case {
    const char* name;
    std::optional<std::string> file; // none: the page is missing
    const char* warning;             // part of the logged line; empty: no warning
  };
  // An empty page and a missing one both show nothing, but only the missing one is a failure worth
  // a warning. The malformed page arrives whole and is refused for its control characters, so its
  // warning names a processing error.
  const Case cases[] = {
      {"empty", std::string(), ""},
      {"missing", std::nullopt, "获取公告失败: "},
      {"malformed", std::string("\x01\x02 bad", 6), "获取公告失败: DataProcessingError"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Called after SetUp, so the folder and addresses belong to this case's launch.
    const std::filesystem::path web = Web();
    if (c.file) {
      // Binary mode writes the bytes exactly as given, with no newline conversion.
      std::ofstream(web / "notice.txt", std::ios::binary) << *c.file;
    }
    Engine::Log::Capture log;
    Launch();
    ASSERT_TRUE(LoginReady()) << c.name;
    Run(0.5);
    EXPECT_EQ(Notice(), nullptr) << c.name;
    EXPECT_TRUE(IsDrawn(ObjectOf(Login()->enterButton))) << c.name << ": start-up goes on";
    if (*c.warning != '\0') {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning)) << c.name;
    } else {
      // For an empty page the warning must be absent, not merely different.
      EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "获取公告失败")) << c.name;
    }
    // Asked for, the board says there is no notice rather than standing empty.
    ASSERT_TRUE(Tap(ObjectOf(Login()->noticeButton))) << c.name;
    Run(0.5);
    ASSERT_NE(Notice(), nullptr) << c.name;
    // Without this check, a missing text entry could let two empty strings compare equal below.
    EXPECT_FALSE(Localization::GetPackageText("Notice_Empty").empty());
    EXPECT_EQ(Notice()->Content(), Localization::GetPackageText("Notice_Empty")) << c.name;
  }
}

TEST_F(NoticeTest, OfflineTheAgeNoticeShowsThePackagesText) {
  // The order matters: SetUp does not reset `config`, so once Web() has set an address it would
  // stay for a later pass.
  for (const bool hasAddress : {false, true}) {
    TearDown();
    SetUp();
    if (hasAddress) {
      Web(); // an address whose page is missing
    }
    Launch();
    ASSERT_TRUE(LoginReady());
    ASSERT_TRUE(Tap(ObjectOf(Login()->ageNoticeButton)));
    Run(0.5);
    AgeNoticeView* view = Module<AgeNoticeModule>()->GetNoticeView();
    ASSERT_NE(view, nullptr);
    const std::string packaged = Localization::GetPackageText("AgeNotice_Content");
    EXPECT_NE(packaged.find("12"), std::string::npos) << "the age the game is rated for";
    // With no address, or with one that leads nowhere, the board falls back to the same text from
    // the package.
    EXPECT_EQ(view->Content(), packaged) << "with an address: " << hasAddress;
    EXPECT_TRUE(IsDrawn(&view->contentText.Get()->gameObject()));
  }
}

TEST_F(NoticeTest, TheAgeNoticeIsDownloadedWhenOpened) {
  std::ofstream(Web() / "age.txt") << "本游戏适合12岁以上的玩家";
  Launch();
  ASSERT_TRUE(LoginReady());
  ASSERT_TRUE(Tap(ObjectOf(Login()->ageNoticeButton)));
  AgeNoticeView* view = Module<AgeNoticeModule>()->GetNoticeView();
  // The board opens at the tap without waiting for its page; the two frames after it let the text
  // arrive.
  ASSERT_NE(view, nullptr);
  Frames(2);
  EXPECT_EQ(view->Content(), "本游戏适合12岁以上的玩家");
  ASSERT_TRUE(Tap(ObjectOf(view->closeButton)));
  Frames(1);
  // A frame after its button is tapped, the module no longer holds the view.
  EXPECT_EQ(Module<AgeNoticeModule>()->GetNoticeView(), nullptr);
}

} // namespace
