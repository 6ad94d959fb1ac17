/*
 * Checks a simulated SDK that stands behind the Android bridge in place of a real activity. A test
 * calls the activity by method name with a text payload; the SDK records the call and answers
 * later through PlatformCallbacks, to the receiver it was told to use. Run moves the main loop's
 * virtual clock on and returns the answers that arrived, so delays are tested without real
 * waiting. Options set before a call choose the outcome, and the record shows what the SDK took
 * in. The backend and the receivers are static state that the fixture sets up and takes down.
 */
#include "engine/platform/SimulatedSdk.h"

#include "engine/core/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PlatformCallbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Answer = std::pair<std::string, std::string>; // method, message

// The simulated SDK behind the bridge, answering to a recording receiver named "Receiver".
class SimulatedSdkTest : public ::testing::Test {
protected:
  // The order matters: FindClass needs the backend in place, and the SDK can address its answers
  // once it has been given the receiver's name. That last call is recorded like any other, so
  // tests that count calls must include it.
  void SetUp() override {
    Engine::AndroidBridge::SetBackend(sdk);
    receiverId = Engine::PlatformCallbacks::Register(
        "Receiver", [this](const std::string& method, const std::string& message) {
          answers.emplace_back(method, message);
          return true;
        });
    const auto activityClass = Engine::AndroidBridge::FindClass(Engine::SimulatedSdk::ActivityClassName);
    ASSERT_NE(activityClass, nullptr);
    activity = activityClass->GetStaticObject(Engine::SimulatedSdk::InstanceFieldName);
    ASSERT_NE(activity, nullptr);
    activity->Call("SdkSetReceiverName", "Receiver");
  }
  // Unregisters before delivering, so that leftover answers are dropped instead of reaching a
  // callback that uses this fixture. Clearing the backend keeps this SDK from serving the next
  // test.
  void TearDown() override {
    Engine::PlatformCallbacks::Unregister(receiverId);
    Engine::PlatformCallbacks::DeliverPending();
    Engine::AndroidBridge::SetBackend(nullptr);
  }

  // Frames of the virtual clock for this many seconds, then the answers they brought.
  std::vector<Answer> Run(double seconds = 0.05) {
    loop.RunFor(seconds);
    // Hands out the answers and leaves the list empty, so each Run returns just what arrived since
    // the one before.
    return std::exchange(answers, {});
  }
  void LoadVideo() {
    activity->Call("SdkLoadVideo", R"({"userId":"u","viewWidth":1920,"viewHeight":1080,"rewardType":0,)"
                                   R"("rewardName":"","rewardCount":0})");
  }

  Engine::MainLoop loop;
  std::shared_ptr<Engine::SimulatedSdk> sdk = std::make_shared<Engine::SimulatedSdk>();
  std::shared_ptr<Engine::AndroidJavaObject> activity;
  Engine::PlatformCallbacks::ReceiverId receiverId = 0;
  std::vector<Answer> answers;
};

TEST_F(SimulatedSdkTest, PlainMessagesAreAnsweredLaterToTheNamedReceiver) {
  sdk->GetOptions().account = "77";
  sdk->GetOptions().channelId = 3;
  // The calls form one session and depend on their order: the session number in the login answer
  // counts logins, so the login after the logout gives session=2.
  const std::vector<std::pair<Answer, Answer>> cases = {
      {{"SdkInitialize", ""}, {"OnInitializeFinished", "code=0"}},
      {{"SdkConsentAgreement", ""}, {"OnConsentAgreementFinished", "agree"}},
      {{"SdkLogin", ""}, {"OnLoginFinished", "code=0&uid=77&channelId=3&session=1"}},
      {{"SdkLogout", ""}, {"OnLogoutFinished", "code=0"}},
      {{"SdkLogin", ""}, {"OnLoginFinished", "code=0&uid=77&channelId=3&session=2"}},
      {{"SdkBeginPay", R"({"orderId":"o7","productId":"gem","count":2})"},
       {"OnBeginPayFinished", R"({"code":0,"orderId":"o7"})"}},
      {{"SdkEndPay", R"({"orderId":"o7","isDelivery":true,"errorMessage":""})"},
       {"OnEndPayFinished", R"({"code":0,"orderId":"o7"})"}},
  };
  for (const auto& [call, answer] : cases) {
    activity->Call(call.first, call.second);
    EXPECT_TRUE(answers.empty()) << call.first << " is never answered inside the call";
    EXPECT_EQ(Run(), std::vector<Answer>{answer}) << call.first;
  }
  // The flag is true because the second login came after the logout.
  EXPECT_TRUE(sdk->GetRecord().initialized);
  EXPECT_TRUE(sdk->GetRecord().consentGiven);
  EXPECT_TRUE(sdk->GetRecord().loggedIn);
}

TEST_F(SimulatedSdkTest, UserDataAndEnteringTheGameAreRecordedWithoutAnswer) {
  activity->Call("SdkSetUserData", R"({"userId":"77_3"})");
  activity->Call("SdkEnterGame", "");
  activity->Call("SdkSendLoginEvent", R"({"deviceId":"d"})");
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(sdk->GetRecord().userId, "77_3");
  EXPECT_EQ(sdk->GetRecord().enterGameCount, 1);
  EXPECT_EQ(sdk->GetRecord().calls.size(), 4U) << "the receiver name and the three calls";
}

TEST_F(SimulatedSdkTest, OptionsWithholdConsentCancelTheLoginAndDelayAnswers) {
  sdk->GetOptions().grantConsent = false;
  sdk->GetOptions().loginSucceeds = false;
  // The delay is counted from the call: after 0.5 seconds nothing has come, and after 0.5 + 0.6 =
  // 1.1 seconds the answer is there.
  sdk->GetOptions().answerSeconds = 1.0;
  activity->Call("SdkConsentAgreement", "");
  activity->Call("SdkLogin", "");
  EXPECT_TRUE(Run(0.5).empty());
  // A cancelled login is answered with an empty message, while withheld consent brings no answer
  // at all, so one entry is expected for two calls.
  EXPECT_EQ(Run(0.6), (std::vector<Answer>{{"OnLoginFinished", ""}}));
  EXPECT_FALSE(sdk->GetRecord().consentGiven);
  EXPECT_FALSE(sdk->GetRecord().loggedIn);
}

TEST_F(SimulatedSdkTest, AVideoLoadsThenEndsAsItsOutcomeSays) {
  struct Case {
    Engine::SimulatedSdk::VideoOutcome outcome;
    std::vector<Answer> end;
  };
  const std::vector<Case> cases = {
      {Engine::SimulatedSdk::VideoOutcome::Complete,
       {{"OnRewardArrived", R"({"rewardType":20})"}, {"OnVideoClosed", "closed"}}},
      {Engine::SimulatedSdk::VideoOutcome::Fail, {{"OnVideoError", "play failed"}}},
      {Engine::SimulatedSdk::VideoOutcome::Skip,
       {{"OnSkippedVideo", R"({"rewardType":20})"}, {"OnVideoClosed", "closed"}}},
  };
  // The cases share one SDK, so each has to load its own video; the one before was used up by
  // being shown.
  for (const Case& c : cases) {
    sdk->GetOptions().videoOutcome = c.outcome;
    LoadVideo();
    LoadVideo(); // a second request while loading is answered by the same load
    EXPECT_TRUE(Run(0.3).empty()) << "the video takes its load time";
    // Loading ends between 0.3 and 0.6 seconds after the request. One pair of answers for two
    // requests shows that the second did not start a load of its own.
    EXPECT_EQ(Run(0.3), (std::vector<Answer>{{"OnVideoLoaded", "loaded"}, {"OnVideoCached", "cached"}}));
    ASSERT_TRUE(sdk->HasCachedVideo());

    activity->Call("SdkShowVideo", R"({"rewardType":20})");
    EXPECT_FALSE(sdk->HasCachedVideo()) << "a video is watched once";
    EXPECT_TRUE(Run(0.5).empty()) << "the video plays for its watch time";
    // The end arrives between 0.5 and 1.1 seconds after the show call. With Complete and Skip the
    // reward or skip message comes before the closing one; Fail brings the error alone.
    EXPECT_EQ(Run(0.6), c.end);
  }
  // A show is recorded whatever its outcome, so the failed video is in the list too.
  EXPECT_EQ(sdk->GetRecord().shownRewardTypes, (std::vector<int32_t>{20, 20, 20}));
  // Two requests in each of three cases: both are recorded even though they share one load.
  ASSERT_EQ(sdk->GetRecord().loadRequests.size(), 6U);
  EXPECT_EQ(sdk->GetRecord().loadRequests[0].viewWidth, 1920);
}

TEST_F(SimulatedSdkTest, ShowingWithoutALoadedVideoOrFailingToLoadIsAVideoError) {
  activity->Call("SdkShowVideo", R"({"rewardType":10})");
  EXPECT_EQ(Run(), (std::vector<Answer>{{"OnVideoError", "show failed: no video loaded"}}));
  sdk->GetOptions().videoLoads = false;
  LoadVideo();
  // A failed load is reported after the load time, not at once, hence the longer run.
  EXPECT_EQ(Run(0.6), (std::vector<Answer>{{"OnVideoError", "load failed: no fill"}}));
  EXPECT_FALSE(sdk->HasCachedVideo());
  // The show call at the start found no video, so it does not count as shown.
  EXPECT_TRUE(sdk->GetRecord().shownRewardTypes.empty());
}

TEST_F(SimulatedSdkTest, PayloadsThatDoNotReadAreLoggedAndIgnored) {
  // Each pair holds a call and a part of the error it must log. The payloads fail at different
  // stages: not JSON at all, JSON but not an object ("[30]"), a member of the wrong type, or a
  // member left out. The last one has a readable payload, so the unknown method name is what
  // fails.
  const std::vector<std::pair<Answer, std::string>> cases = {
      {{"SdkLoadVideo", "{\"userId\":"}, "SdkLoadVideo payload is not JSON"},
      {{"SdkLoadVideo", R"({"userId":"u","viewWidth":"wide"})"}, "member \"viewWidth\" as a whole number"},
      {{"SdkLoadVideo", R"({"userId":"u","viewWidth":1,"viewHeight":1})"}, "member \"rewardType\""},
      {{"SdkShowVideo", "[30]"}, "SdkShowVideo payload [30] is not a JSON object"},
      {{"SdkShowVideo", R"({"rewardType":"Diamond"})"}, "member \"rewardType\" as a whole number"},
      {{"SdkSetUserData", ""}, "SdkSetUserData payload is not JSON"},
      {{"SdkSetUserData", R"({"userId":77})"}, "member \"userId\" as text"},
      {{"SdkBeginPay", "orderId=1"}, "SdkBeginPay payload is not JSON"},
      {{"SdkCharge", "{}"}, "the activity has no method SdkCharge"},
  };
  for (const auto& [call, error] : cases) {
    Engine::Log::Capture capture;
    activity->Call(call.first, call.second);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, error)) << call.second;
    // One second is longer than the load time, so a load started by mistake would have answered by
    // now.
    EXPECT_TRUE(Run(1.0).empty()) << call.second << " is not answered";
  }
  // A refused payload leaves no trace in the record: no load request, not even for the one whose
  // first members were readable, and no user id.
  EXPECT_TRUE(sdk->GetRecord().loadRequests.empty());
  EXPECT_TRUE(sdk->GetRecord().userId.empty());
  EXPECT_FALSE(sdk->HasCachedVideo());
}

TEST_F(SimulatedSdkTest, AnswersBeforeAReceiverIsNamedHaveNowhereToGo) {
  // Install puts a new SDK behind the bridge in place of the fixture's. The fixture's receiver is
  // still registered, but this SDK has not been told its name.
  const auto fresh = Engine::SimulatedSdk::Install();
  ASSERT_TRUE(Engine::AndroidBridge::IsAvailable());
  const auto freshActivity = Engine::AndroidBridge::FindClass(Engine::SimulatedSdk::ActivityClassName)
                                 ->GetStaticObject(Engine::SimulatedSdk::InstanceFieldName);
  Engine::Log::Capture capture;
  freshActivity->Call("SdkInitialize", "");
  // The answer is dropped with a warning when it falls due, so the clock has to run before the log
  // is checked.
  EXPECT_TRUE(Run().empty());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no receiver named yet; OnInitializeFinished"));
}

TEST_F(SimulatedSdkTest, OnlyTheActivityClassAndItsInstanceFieldExist) {
  Engine::Log::Capture capture;
  EXPECT_EQ(Engine::AndroidBridge::FindClass("com.example.Other"), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no class com.example.Other"));
  // The class is found, but a field name it does not know gives null.
  EXPECT_EQ(
      Engine::AndroidBridge::FindClass(Engine::SimulatedSdk::ActivityClassName)->GetStaticObject("other"),
      nullptr);

  // Without a backend even the class name that was found above gives null, and the warning says
  // there is no Android side.
  Engine::AndroidBridge::SetBackend(nullptr);
  EXPECT_FALSE(Engine::AndroidBridge::IsAvailable());
  EXPECT_EQ(Engine::AndroidBridge::FindClass(Engine::SimulatedSdk::ActivityClassName), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "no Android side in this build"));
}

TEST_F(SimulatedSdkTest, AnActivityOutlivingItsSdkReachesNothing) {
  // A weak pointer, so the test itself does not keep the SDK alive.
  const std::weak_ptr<Engine::SimulatedSdk> weak = sdk;
  Engine::AndroidBridge::SetBackend(nullptr);
  // The bridge and the fixture held the SDK. With both released it must be destroyed, which also
  // shows that the activity, still held here, does not own it.
  sdk.reset();
  EXPECT_TRUE(weak.expired());
  activity->Call("SdkInitialize", ""); // must not touch the gone SDK
  EXPECT_TRUE(Run().empty());
}

} // namespace
