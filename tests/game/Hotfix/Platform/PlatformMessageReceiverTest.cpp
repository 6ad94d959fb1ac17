/*
 * Checks the receiving end of the platform bridge: messages addressed by object and method name
 * become log lines and static events, and the loaded game configuration sets up the sender. A
 * message goes from PlatformCallbacks::SendMessage through one loop frame to the receiver, and
 * from its event into the fixture's list. The sender, the backend and the events are shared
 * between tests, so set-up and tear-down have to put them back.
 */
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/PlatformCallbacks.h"
#include "game/Hotfix/Core/GameConfigData.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "tests/game/Hotfix/Platform/RecordingAndroidSide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Event = MulticastEvent<const std::string&>;

// A start scene with the receiver on its object "SdkReceiver", and recorders on every event.
class PlatformMessageReceiverTest : public ::testing::Test {
protected:
  void SetUp() override {
    PlatformMessageSender::Instance().Reset();
    Engine::AndroidBridge::SetBackend(side);
    // Counted before the receiver exists, because adding the component registers one more handler
    // on this event. Later checks compare against this baseline, so handlers from elsewhere do not
    // matter.
    configHandlersBefore = GameEvent::OnGameConfigLoadedEvent.Count();
    Engine::GameObject* created = loop.GetScene().CreateGameObject("SdkReceiver");
    object = created;
    receiver = created->AddComponent<PlatformMessageReceiver>();
    for (Event* event : AllEvents()) {
      // The fixture is the owner, which is what TearDown uses to find the handler again. The
      // lambda captures the event pointer because the events share one signature and the message
      // alone would not tell which was raised.
      event->Add(Event::Handler::Owned(this, [this, event](const std::string& message) {
        raised.push_back({event, message});
      }));
    }
  }
  void TearDown() override {
    for (Event* event : AllEvents()) {
      // The handler is named by its owner with an empty function, since a lambda cannot be
      // compared. The events are static, so a handler left behind would later write into a
      // destroyed fixture.
      event->Remove(Event::Handler::Owned(this, nullptr));
    }
    // The handle yields null if the test has already destroyed the object, so it is not destroyed
    // twice.
    if (Engine::GameObject* alive = object.Get()) {
      Engine::GameObject::Destroy(alive);
    }
    // A frame runs after Destroy while the sender and the recording backend are still in place.
    loop.StepOneFrame();
    PlatformMessageSender::Instance().Reset();
    Engine::AndroidBridge::SetBackend(nullptr);
  }

  // SetUp and TearDown both walk this list, so each handler added is also removed. An event
  // missing here would go unrecorded, and a wrong raise of it would pass unnoticed.
  static std::vector<Event*> AllEvents() {
    using R = PlatformMessageReceiver;
    return {&R::OnConsentAgreementFinishedEvent,
            &R::OnLoginFinishedEvent,
            &R::OnLogoutFinishedEvent,
            &R::OnBeginPayFinishedEvent,
            &R::OnEndPayFinishedEvent,
            &R::OnVideoLoadedEvent,
            &R::OnVideoCachedEvent,
            &R::OnRewardArrivedEvent,
            &R::OnSkippedVideoEvent,
            &R::OnVideoClosedEvent,
            &R::OnVideoErrorEvent,
            &R::OnShowMessageEvent};
  }

  struct Raised {
    // Kept as a pointer so that a test compares which event object was raised.
    Event* event;
    std::string message;
  };

  Engine::MainLoop loop;
  std::shared_ptr<RecordingAndroidSide> side = std::make_shared<RecordingAndroidSide>();
  size_t configHandlersBefore = 0;
  Engine::Handle<Engine::GameObject> object; // the receiver's object; a test may destroy it
  Engine::Handle<PlatformMessageReceiver> receiver;
  std::vector<Raised> raised;
};

// Each case expects exactly one info line and at most one event. Empty text matters per method: an
// empty login or show-message answer is logged but raises nothing, while an empty logout or video
// error still raises its event. The two pay answers are only logged, although events for them
// exist.
TEST_F(PlatformMessageReceiverTest, EachAnswerWritesItsLineAndRaisesItsEvent) {
  using R = PlatformMessageReceiver;
  struct Case {
    const char* method;
    const char* message;
    // Compared as a whole, so the missing colon after OnLogoutFinished is part of the expectation.
    const char* line;
    Event* event; // null: raises nothing
  };
  const std::vector<Case> cases = {
      {"OnInitializeFinished", "ok", "InEngine-OnInitializeFinished: ok", nullptr},
      {"OnConsentAgreementFinished", "agree", "InEngine-OnConsentAgreementFinished: agree",
       &R::OnConsentAgreementFinishedEvent},
      {"OnLoginFinished", "uid=77", "InEngine-OnLoginFinished: uid=77", &R::OnLoginFinishedEvent},
      {"OnLoginFinished", "", "InEngine-OnLoginFinished: ", nullptr},
      {"OnLogoutFinished", "bye", "InEngine-OnLogoutFinished bye", &R::OnLogoutFinishedEvent},
      {"OnLogoutFinished", "", "InEngine-OnLogoutFinished ", &R::OnLogoutFinishedEvent},
      {"OnBeginPayFinished", "o1", "InEngine-OnBeginPayFinished: o1", nullptr},
      {"OnEndPayFinished", "o1", "InEngine-OnEndPayFinished: o1", nullptr},
      {"OnVideoLoaded", "v", "InEngine-OnVideoLoaded: v", &R::OnVideoLoadedEvent},
      {"OnVideoCached", "v", "InEngine-OnVideoCached: v", &R::OnVideoCachedEvent},
      {"OnRewardArrived", "r", "InEngine-OnRewardArrived: r", &R::OnRewardArrivedEvent},
      {"OnSkippedVideo", "s", "InEngine-OnSkippedVideo: s", &R::OnSkippedVideoEvent},
      {"OnVideoClosed", "c", "InEngine-OnVideoClosed: c", &R::OnVideoClosedEvent},
      {"OnVideoError", "", "InEngine-OnVideoError: ", &R::OnVideoErrorEvent},
      {"OnShowMessage", "hello", "InEngine-OnShowMessage: hello", &R::OnShowMessageEvent},
      {"OnShowMessage", "", "InEngine-OnShowMessage: ", nullptr},
  };
  for (const Case& c : cases) {
    // Lives for one case only, so the count of one line below is not disturbed by earlier cases.
    Engine::Log::Capture capture;
    raised.clear();
    // As the platform does it: addressed by object and method name, delivered in the next frame.
    Engine::PlatformCallbacks::SendMessage("SdkReceiver", c.method, c.message);
    EXPECT_TRUE(raised.empty());
    loop.StepOneFrame();
    const std::vector<Engine::Log::Line> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1U) << c.method;
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, c.line);
    if (c.event == nullptr) {
      EXPECT_TRUE(raised.empty()) << c.method << " \"" << c.message << "\"";
    } else {
      ASSERT_EQ(raised.size(), 1U) << c.method;
      EXPECT_EQ(raised[0].event, c.event) << c.method;
      EXPECT_EQ(raised[0].message, c.message);
    }
  }
  // Called directly, without the frame delay, to see that an unknown method name is answered with
  // false.
  EXPECT_FALSE(receiver->Dispatch("OnSomethingElse", "x"));
}

TEST_F(PlatformMessageReceiverTest, TheConfigurationSetsUpTheSenderAndNamesTheReceiver) {
  EXPECT_EQ(PlatformMessageReceiver::instance.Get(), receiver.Get());
  EXPECT_EQ(GameEvent::OnGameConfigLoadedEvent.Count(), configHandlersBefore + 1);

  GameConfigData config;
  config.useSdk = true;
  // Raising the event runs the receiver's handler, which switches the sender on, initializes it
  // and sends the name of its own object. The name sent is therefore "SdkReceiver", the one given
  // to the object in SetUp, and not the class name.
  GameEvent::TriggerGameConfigLoadedEvent(&config);
  const PlatformMessageSender& sender = PlatformMessageSender::Instance();
  EXPECT_TRUE(sender.UseSdk());
  EXPECT_TRUE(sender.IsInitialized());
  EXPECT_EQ(side->TakeCalls(),
            (std::vector<RecordingAndroidSide::Call>{{"SdkSetReceiverName", "SdkReceiver"}}));
}

TEST_F(PlatformMessageReceiverTest, WithoutTheSdkTheConfigurationSendsNothing) {
  // useSdk keeps its default, which has to be off. The empty class lookups below show that the
  // activity is not even searched for.
  GameConfigData config;
  GameEvent::TriggerGameConfigLoadedEvent(&config);
  EXPECT_FALSE(PlatformMessageSender::Instance().UseSdk());
  EXPECT_FALSE(PlatformMessageSender::Instance().IsInitialized());
  EXPECT_TRUE(side->TakeCalls().empty());
  EXPECT_TRUE(side->classLookups.empty());
}

TEST_F(PlatformMessageReceiverTest, ADestroyedReceiverTakesNoMoreCallsOrConfiguration) {
  Engine::GameObject::Destroy(object.Get());
  loop.StepOneFrame();
  EXPECT_EQ(receiver.Get(), nullptr);
  EXPECT_EQ(PlatformMessageReceiver::instance.Get(), nullptr);
  // The count is back at the baseline, so the destroyed receiver has taken its configuration
  // handler with it.
  EXPECT_EQ(GameEvent::OnGameConfigLoadedEvent.Count(), configHandlersBefore);

  Engine::Log::Capture capture;
  // The name no longer matches an object, so the message ends as a warning in the next frame.
  Engine::PlatformCallbacks::SendMessage("SdkReceiver", "OnLoginFinished", "uid=1");
  loop.StepOneFrame();
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no object named \"SdkReceiver\""));
}

} // namespace
