/*
 * Checks the static Application calls for opening addresses, the clipboard and the safe area. What
 * they set outlives a test, so handlers that capture a test's local variables are taken out again
 * before those variables go.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Engine::Application;

TEST(Application, OpensOnlyWebAddressesAndHandsThemOverWhole) {
  std::vector<std::string> opened;
  Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
  struct Case {
    std::string url;
    bool accepted;
  };
  // The scheme is matched whatever its case, and a space in the path is passed on as it is. A
  // scheme with nothing after it is refused.
  const Case cases[] = {
      {"https://example.com/agreement.html?lang=zh&v=1", true},
      {"HTTP://example.com/a b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"", false},
  };
  Engine::Log::Capture capture;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    if (c.accepted) {
      expected.push_back(c.url);
    }
  }
  EXPECT_EQ(opened, expected);
  // One error for each refused address: seven cases less the two accepted.
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 5U);
  Application::SetOpenUrlHandler({});
}

TEST(Application, ClipboardKeepsTextInProcessOrUsesTheBackend) {
  Application::SetSystemCopyBuffer("user 42");
  EXPECT_EQ(Application::SystemCopyBuffer(), "user 42");
  std::string system;
  // The prefix added on writing shows that the text read back came from the backend and not from
  // the in-process copy.
  Application::SetClipboardBackend(
      {[&] { return system; }, [&](const std::string& t) { system = "sys:" + t; }});
  Application::SetSystemCopyBuffer("QQ群");
  EXPECT_EQ(system, "sys:QQ群");
  EXPECT_EQ(Application::SystemCopyBuffer(), "sys:QQ群");
  // Text set while the backend was in place did not touch the in-process copy, so the first text
  // returns.
  Application::SetClipboardBackend({});
  EXPECT_EQ(Application::SystemCopyBuffer(), "user 42");
}

TEST(Application, SafeAreaDefaultsToTheWholeScreen) {
  Application::SetScreenSize(1920, 1080);
  EXPECT_EQ(Application::SafeArea(), (Engine::Rect{0, 0, 1920, 1080}));
  Application::SetSafeArea({80, 0, 1760, 1080});
  EXPECT_EQ(Application::SafeArea(), (Engine::Rect{80, 0, 1760, 1080}));
}
