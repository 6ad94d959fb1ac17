/*
 * Checks which activity call each send operation makes and under which conditions the sender stays
 * silent. One table pairs every send with its expected method name and single text argument; one
 * test walks it entry by entry, others fire all of it and expect no call. Sending needs
 * SetUseSdk(true), then Initialize, and an activity instance found by it.
 */
#include "game/Hotfix/Platform/PlatformMessageSender.h"

#include "game/Hotfix/Platform/LoadVideoData.h"
#include "game/Hotfix/Platform/ShowVideoData.h"
#include "game/Hotfix/Platform/UserData.h"
#include "tests/game/Hotfix/Platform/RecordingAndroidSide.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Call = RecordingAndroidSide::Call;

struct SendCase {
  std::function<void(PlatformMessageSender&)> send;
  Call expected;
};

// Every send operation with the activity call it makes.
std::vector<SendCase> SendCases() {
  // Static because the SdkSetUserData lambda takes its address and runs after this function has
  // returned; a plain local would dangle. The load record is captured by copy for the same reason.
  static const UserData userData{"77_3"};
  LoadVideoData load;
  load.userId = "77_3";
  load.viewWidth = 1920;
  load.viewHeight = 1080;
  return {
      {[](PlatformMessageSender& s) { s.SdkSetReceiverName("PlatformMessageReceiver"); },
       {"SdkSetReceiverName", "PlatformMessageReceiver"}},
      {[](PlatformMessageSender& s) { s.SdkInitialize(""); }, {"SdkInitialize", ""}},
      {[](PlatformMessageSender& s) { s.SdkConsentAgreement(""); }, {"SdkConsentAgreement", ""}},
      {[](PlatformMessageSender& s) { s.SdkLogin(""); }, {"SdkLogin", ""}},
      {[](PlatformMessageSender& s) { s.SdkSendLoginEvent("e"); }, {"SdkSendLoginEvent", "e"}},
      {[](PlatformMessageSender& s) { s.SdkLogout(""); }, {"SdkLogout", ""}},
      {[](PlatformMessageSender& s) { s.SdkEnterGame(); }, {"SdkEnterGame", ""}},
      {[](PlatformMessageSender& s) { s.SdkSetUserData(&userData); },
       {"SdkSetUserData", R"({"userId":"77_3"})"}},
      {[](PlatformMessageSender& s) { s.SdkBeginPay("o1", "gem", 3); },
       {"SdkBeginPay", R"({"orderId":"o1","productId":"gem","count":3})"}},
      {[](PlatformMessageSender& s) { s.SdkEndPay("o1", false, "no stock"); },
       {"SdkEndPay", R"({"orderId":"o1","isDelivery":false,"errorMessage":"no stock"})"}},
      {[load](PlatformMessageSender& s) { s.SdkLoadVideo(load); },
       {"SdkLoadVideo",
        R"({"userId":"77_3","viewWidth":1920,"viewHeight":1080,"rewardType":0,"rewardName":"","rewardCount":0})"}},
      {[](PlatformMessageSender& s) { s.SdkShowVideo(ShowVideoData{10}); },
       {"SdkShowVideo", R"({"rewardType":10})"}},
  };
}

class PlatformMessageSenderTest : public ::testing::Test {
protected:
  // The sender is a singleton, so its switch and its initialized state would otherwise carry over
  // from the previous test.
  void SetUp() override {
    sender.Reset();
    Engine::AndroidBridge::SetBackend(side);
  }
  void TearDown() override {
    sender.Reset();
    Engine::AndroidBridge::SetBackend(nullptr);
  }
  void SendAll() {
    for (const SendCase& c : SendCases()) {
      c.send(sender);
    }
  }

  PlatformMessageSender& sender = PlatformMessageSender::Instance();
  std::shared_ptr<RecordingAndroidSide> side = std::make_shared<RecordingAndroidSide>();
};

TEST_F(PlatformMessageSenderTest, EachSendCallsItsActivityMethodWithOneText) {
  sender.SetUseSdk(true);
  sender.Initialize();
  ASSERT_TRUE(sender.CanSend());
  for (const SendCase& c : SendCases()) {
    c.send(sender);
    // TakeCalls empties the record, so each comparison sees the current send alone. Comparing the
    // whole list also rules out a second call.
    EXPECT_EQ(side->TakeCalls(), std::vector<Call>{c.expected}) << c.expected.first;
  }
  // The sender can send at this point, so the silence comes from the null pointer alone.
  sender.SdkSetUserData(nullptr);
  EXPECT_TRUE(side->TakeCalls().empty()) << "a null user record sends nothing";
}

TEST_F(PlatformMessageSenderTest, WithTheSdkOffNothingReachesTheActivityWhateverIsCalled) {
  // With the SDK off, Initialize does not count as done. That is why it can be called again below,
  // once the switch is on.
  sender.Initialize();
  EXPECT_FALSE(sender.IsInitialized());
  EXPECT_TRUE(side->classLookups.empty()) << "the activity is not even looked for";
  SendAll();
  EXPECT_TRUE(side->TakeCalls().empty());

  // Turning the SDK off after it was set up silences it as well.
  sender.SetUseSdk(true);
  sender.Initialize();
  sender.SetUseSdk(false);
  SendAll();
  EXPECT_TRUE(side->TakeCalls().empty());
}

// Being initialized and being able to send are separate: Initialize counts as done in both cases,
// yet CanSend stays false because no activity was obtained.
TEST_F(PlatformMessageSenderTest, WithoutAnAndroidSideOrItsInstanceSendsAreSilent) {
  struct Case {
    const char* what;
    bool backend;
    bool hasInstance;
  };
  for (const Case& c : {Case{"no Android side", false, true}, Case{"no activity instance", true, false}}) {
    // Needed in each round, because a sender that is already initialized does not look for the
    // activity again and would keep the result of the round before.
    sender.Reset();
    side = std::make_shared<RecordingAndroidSide>();
    side->hasInstance = c.hasInstance;
    Engine::AndroidBridge::SetBackend(c.backend ? side : nullptr);
    sender.SetUseSdk(true);
    sender.Initialize();
    EXPECT_TRUE(sender.IsInitialized()) << c.what;
    EXPECT_FALSE(sender.CanSend()) << c.what;
    SendAll();
    EXPECT_TRUE(side->TakeCalls().empty()) << c.what;
  }
}

TEST_F(PlatformMessageSenderTest, InitializeLooksForTheActivityOnce) {
  sender.SetUseSdk(true);
  sender.Initialize();
  sender.Initialize();
  // Two Initialize calls leave a single lookup, so the second one does nothing.
  EXPECT_EQ(side->classLookups, (std::vector<std::string>{"com.quorl.OverrideEngineActivity"}));
}

} // namespace
