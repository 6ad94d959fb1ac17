/*
 * Drives the frame-rate and ping overlay through its module and reads the texts it draws. The
 * frame test steps the loop by exact frame counts, while the ping test runs a local HTTP server on
 * a second thread and steps frames until the reply has reached the view.
 */
#include "game/Hotfix/GameUi/GameInfoUi/View/GameInfoView.h"

#include "engine/ui/Text.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/GameInfoUi/Module/GameInfoModule.h"
#include "tests/game/Hotfix/GameUi/Support/ViewFixture.h"

// The packaged httplib library is built with these; its header must agree on the layouts.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <string>
#include <thread>

namespace game_info_test {

class GameInfoOverlay : public view_test::ViewFixture {
protected:
  GameInfoModule& Module() { return *GameModuleManager::Instance().GetOpenModule<GameInfoModule>(); }
  std::string TextOf(GameInfoView* view, const char* path) {
    return FindComponent<Engine::Text>(view, path)->text();
  }
};

TEST_F(GameInfoOverlay, ItDrawsAboveEverythingAndCountsTheFramesOfEachSecond) {
  GameInfoView* view = Module().ShowGameInfoView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->SortingOrder(), 1000);
  EXPECT_EQ(TextOf(view, "Content/Panel/Lag"), "Lag: 0ms");
  EXPECT_EQ(TextOf(view, "Content/Panel/Ping"), "") << "no ping has answered";
  // At 60 frames to the second this is half a second, so no count can be shown yet. The 31 frames
  // that follow bring the total to 61, just past the first full second.
  Frames(30);
  EXPECT_EQ(TextOf(view, "Content/Panel/Fps"), "") << "not a second yet";
  Frames(31);
  EXPECT_EQ(TextOf(view, "Content/Panel/Fps"), "Fps: 60");
  // One step and 119 more make 120 frames, two further seconds, and the figure must stay at 60
  // rather than add up over them.
  loop->StepOneFrame();
  Frames(119);
  EXPECT_EQ(TextOf(view, "Content/Panel/Fps"), "Fps: 60");
  EXPECT_TRUE(IsDrawn(Find(view, "Content/Panel/Fps")));
  Module().RemoveGameInfoView();
  // The view is looked for only after another frame, which lets the removal finish.
  Frames(1);
  EXPECT_FALSE(gameUi->HasView(ViewId::GameInfoUi));
}

TEST_F(GameInfoOverlay, APingShowsItsReplyTimeAndAddressesThatAreNotHostsAreRefused) {
  httplib::Server server;
  server.Get("/",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  // One request per connection makes the server close it after the reply, so no idle connection
  // holds up the stop at the end.
  server.set_keep_alive_max_count(1);
  // The system picks a free port, which avoids a clash with whatever else is running.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&server] { server.listen_after_bind(); });
  // Binding alone does not serve requests; the ping must wait until the other thread is listening.
  while (!server.is_running()) {
    std::this_thread::yield();
  }
  GameInfoView* view = Module().ShowGameInfoView();
  ASSERT_NE(view, nullptr);
  // Refused are an empty address, a path with a query, a space, a user part and a full URL with
  // its scheme. A plain host with a port passes below.
  for (const char* bad : {"", "host/evil?x=1", "a b", "user@host", "http://x"}) {
    EXPECT_FALSE(view->StartPing(bad)) << bad;
  }
  ASSERT_TRUE(view->StartPing("127.0.0.1:" + std::to_string(port)));
  // The reply arrives from outside the loop, so frames are stepped until it is in, at most 120 of
  // them.
  for (int frame = 0; frame < 120 && !view->PingReplyMilliseconds(); ++frame) {
    Frames(1);
  }
  ASSERT_TRUE(view->PingReplyMilliseconds().has_value());
  EXPECT_GE(*view->PingReplyMilliseconds(), 0);
  EXPECT_EQ(TextOf(view, "Content/Panel/Ping"),
            "Ping: " + std::to_string(*view->PingReplyMilliseconds()) + "ms");
  // Stopping makes listen_after_bind return, without which the join would wait forever.
  server.stop();
  thread.join();
}

} // namespace game_info_test
