/*
 * Calls the game makes on the activity object end in Receive, which records them and branches on
 * the method name. Answers are not sent from there: Schedule stores them with a due time, and
 * Update, hooked into the main loop by the first call received, passes those that are due to
 * PlatformCallbacks. The video flags follow the same path, since a load turns into a cached video
 * when its answer goes out, not when it is requested. The activity and the loop hook hold the SDK
 * weakly, so neither keeps it alive.
 */
#include "engine/platform/SimulatedSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/PlatformCallbacks.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace Engine {

namespace {

// Must stay below the -900 of the PlatformCallbacks delivery hook; placed after it, an answer
// would reach its receiver one frame late.
constexpr int AnswerHookOrder = -950; // answers that fall due go out before this frame's delivery

// The activity instance: every call goes to the SDK while it lives.
class SimulatedActivity : public AndroidJavaObject {
public:
  explicit SimulatedActivity(std::weak_ptr<SimulatedSdk> sdk) : mSdk(std::move(sdk)) {}
  void Call(const std::string& method, const std::string& argument) override {
    // The game may hold the activity longer than the SDK exists; its calls then do nothing. The
    // locked pointer also keeps the SDK alive until Receive returns.
    if (const std::shared_ptr<SimulatedSdk> sdk = mSdk.lock()) {
      sdk->Receive(method, argument);
    }
  }

private:
  std::weak_ptr<SimulatedSdk> mSdk;
};

class SimulatedActivityClass : public AndroidJavaClass {
public:
  explicit SimulatedActivityClass(std::shared_ptr<AndroidJavaObject> instance)
      : mInstance(std::move(instance)) {}
  std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) override {
    return field == SimulatedSdk::InstanceFieldName ? mInstance : nullptr;
  }

private:
  std::shared_ptr<AndroidJavaObject> mInstance;
};

// Reads one JSON payload of the game; logs what is wrong with it and gives nullopt.
std::optional<nlohmann::json> ReadPayload(const std::string& method, const std::string& argument) {
  nlohmann::json payload;
  // The throwing form of parse is used because the exception's text says where the JSON went
  // wrong, and that goes into the log.
  try {
    payload = nlohmann::json::parse(argument);
  } catch (const nlohmann::json::parse_error& error) {
    Log::ErrorF("SimulatedSdk: {} payload is not JSON ({}); expected an object; ignored", method,
                error.what());
    return std::nullopt;
  }
  if (!payload.is_object()) {
    Log::ErrorF("SimulatedSdk: {} payload {} is not a JSON object; ignored", method, argument);
    return std::nullopt;
  }
  return payload;
}

// Reads the member into `field`; a missing member or one of another kind is an error.
template <class T>
bool ReadMember(const nlohmann::json& payload, const std::string& method, const char* member, T& field) {
  const auto found = payload.find(member);
  bool fits = found != payload.end();
  if (fits) {
    // A T other than std::string is read as a whole number: 3 fits, while 3.0 and "3" are refused.
    // On refusal `field` keeps its old value.
    if constexpr (std::is_same_v<T, std::string>) {
      fits = found->is_string();
    } else {
      fits = found->is_number_integer();
    }
  }
  if (!fits) {
    Log::ErrorF("SimulatedSdk: {} payload needs member \"{}\" as {}; ignored", method, member,
                std::is_same_v<T, std::string> ? "text" : "a whole number");
    return false;
  }
  field = found->get<T>();
  return true;
}

} // namespace

SimulatedSdk::SimulatedSdk(Options options) : mOptions(std::move(options)) {}

SimulatedSdk::~SimulatedSdk() {
  MainLoop* loop = MainLoop::Current();
  // The hook is removed when its loop is still the current one. Otherwise it may stay behind
  // harmlessly, as its weak pointer no longer finds an SDK.
  if (loop != nullptr && loop->Id() == mAttachedLoopId) {
    loop->RemoveHook(mHookId);
  }
}

std::shared_ptr<SimulatedSdk> SimulatedSdk::Install(Options options) {
  auto sdk = std::make_shared<SimulatedSdk>(std::move(options));
  AndroidBridge::SetBackend(sdk);
  return sdk;
}

std::shared_ptr<AndroidJavaClass> SimulatedSdk::FindClass(const std::string& className) {
  if (className != ActivityClassName) {
    return nullptr;
  }
  // weak_from_this needs a shared_ptr owner; without one the pointer is empty and activity calls
  // would vanish. New wrappers are made per lookup, which works because the state lives in the
  // SDK.
  return std::make_shared<SimulatedActivityClass>(std::make_shared<SimulatedActivity>(weak_from_this()));
}

void SimulatedSdk::Receive(const std::string& method, const std::string& argument) {
  // Attached before the call is handled, so that an answer scheduled below has a hook to send it.
  // It is repeated per call because the current loop may have changed.
  AttachToLoop();
  // Recorded before the method name is known to exist; the last branch takes an unknown one out
  // again. A call whose JSON payload is refused stays in the record.
  mRecord.calls.emplace_back(method, argument);
  if (method == "SdkSetReceiverName") {
    mRecord.receiverName = argument;
  } else if (method == "SdkInitialize") {
    mRecord.initialized = true;
    Schedule(mOptions.answerSeconds, "OnInitializeFinished", "code=0");
  } else if (method == "SdkConsentAgreement") {
    if (mOptions.grantConsent) {
      mRecord.consentGiven = true;
      Schedule(mOptions.answerSeconds, "OnConsentAgreementFinished", "agree");
    }
  } else if (method == "SdkLogin") {
    // The record changes at once, while the game learns the result when the answer arrives. A
    // cancelled login also clears an earlier logged-in state.
    mRecord.loggedIn = mOptions.loginSucceeds;
    std::string answer;
    if (mOptions.loginSucceeds) {
      // With the default options the first login answers "code=0&uid=10001&channelId=0&session=1".
      // Cancelled logins do not advance the session number.
      answer = "code=0&uid=" + mOptions.account + "&channelId=" + std::to_string(mOptions.channelId) +
               "&session=" + std::to_string(++mSessionNumber);
    }
    Schedule(mOptions.answerSeconds, "OnLoginFinished", std::move(answer));
  } else if (method == "SdkLogout") {
    mRecord.loggedIn = false;
    Schedule(mOptions.answerSeconds, "OnLogoutFinished", "code=0");
  } else if (method == "SdkSetUserData") {
    SetUserData(argument);
  } else if (method == "SdkEnterGame") {
    ++mRecord.enterGameCount;
  } else if (method == "SdkSendLoginEvent") {
    // Tracking only: the platform answers nothing.
  } else if (method == "SdkBeginPay") {
    Pay(method, argument, "OnBeginPayFinished");
  } else if (method == "SdkEndPay") {
    Pay(method, argument, "OnEndPayFinished");
  } else if (method == "SdkLoadVideo") {
    LoadVideo(argument);
  } else if (method == "SdkShowVideo") {
    ShowVideo(argument);
  } else {
    mRecord.calls.pop_back();
    Log::ErrorF("SimulatedSdk: the activity has no method {}(String); the call with \"{}\" failed", method,
                argument);
  }
}

void SimulatedSdk::SetUserData(const std::string& argument) {
  const std::optional<nlohmann::json> payload = ReadPayload("SdkSetUserData", argument);
  std::string userId;
  if (payload && ReadMember(*payload, "SdkSetUserData", "userId", userId)) {
    mRecord.userId = std::move(userId);
  }
}

void SimulatedSdk::Pay(const std::string& method, const std::string& argument, const char* answerMethod) {
  const std::optional<nlohmann::json> payload = ReadPayload(method, argument);
  std::string orderId;
  if (payload && ReadMember(*payload, method, "orderId", orderId)) {
    // For order "A1" the message is {"code":0,"orderId":"A1"}, as the library sorts object keys. A
    // refused payload gets no answer at all, just the logged error.
    Schedule(mOptions.answerSeconds, answerMethod, nlohmann::json{{"orderId", orderId}, {"code", 0}}.dump());
  }
}

void SimulatedSdk::LoadVideo(const std::string& argument) {
  const char* method = "SdkLoadVideo";
  const std::optional<nlohmann::json> payload = ReadPayload(method, argument);
  if (!payload) {
    return;
  }
  LoadRequest request;
  // The chain stops at the first member that does not fit, so one error is logged and a
  // half-filled request does not enter the record.
  if (!ReadMember(*payload, method, "userId", request.userId) ||
      !ReadMember(*payload, method, "viewWidth", request.viewWidth) ||
      !ReadMember(*payload, method, "viewHeight", request.viewHeight) ||
      !ReadMember(*payload, method, "rewardType", request.rewardType) ||
      !ReadMember(*payload, method, "rewardName", request.rewardName) ||
      !ReadMember(*payload, method, "rewardCount", request.rewardCount)) {
    return;
  }
  mRecord.loadRequests.push_back(request);
  // With a video in hand the answer is OnVideoCached alone, without OnVideoLoaded. Its flag sets
  // mCachedVideo again on sending, so "cached" holds true when the game hears it.
  if (mCachedVideo) {
    Schedule(mOptions.answerSeconds, "OnVideoCached", "cached", true);
    return;
  }
  if (mLoading) {
    return; // the load under way answers this request too
  }
  // mLoading stays false here, so repeated requests each get their own error instead of being
  // absorbed by a load under way.
  if (!mOptions.videoLoads) {
    Schedule(mOptions.videoLoadSeconds, "OnVideoError", "load failed: no fill");
    return;
  }
  // Stays set until the OnVideoCached answer goes out in Update. Both answers have the same delay
  // and Update keeps scheduling order, so OnVideoLoaded comes first.
  mLoading = true;
  Schedule(mOptions.videoLoadSeconds, "OnVideoLoaded", "loaded");
  Schedule(mOptions.videoLoadSeconds, "OnVideoCached", "cached", true);
}

void SimulatedSdk::ShowVideo(const std::string& argument) {
  const char* method = "SdkShowVideo";
  const std::optional<nlohmann::json> payload = ReadPayload(method, argument);
  int32_t rewardType = 0;
  if (!payload || !ReadMember(*payload, method, "rewardType", rewardType)) {
    return;
  }
  if (!mCachedVideo) {
    Schedule(mOptions.answerSeconds, "OnVideoError", "show failed: no video loaded");
    return;
  }
  // Cleared when the video starts, whatever its outcome: a second show during playback gets
  // OnVideoError, while a new load may already begin.
  mCachedVideo = false; // a video is watched once
  mRecord.shownRewardTypes.push_back(rewardType);
  const std::string reward = nlohmann::json{{"rewardType", rewardType}}.dump();
  switch (mOptions.videoOutcome) {
  // The reward is scheduled ahead of the close with the same delay, so the game hears of it first.
  // A failed video sends no OnVideoClosed.
  case VideoOutcome::Complete:
    Schedule(mOptions.videoWatchSeconds, "OnRewardArrived", reward);
    Schedule(mOptions.videoWatchSeconds, "OnVideoClosed", "closed");
    break;
  case VideoOutcome::Fail: Schedule(mOptions.videoWatchSeconds, "OnVideoError", "play failed"); break;
  case VideoOutcome::Skip:
    Schedule(mOptions.videoWatchSeconds, "OnSkippedVideo", reward);
    Schedule(mOptions.videoWatchSeconds, "OnVideoClosed", "closed");
    break;
  }
}

// The due time is fixed now, so later changes to the options do not move it. Even a delay of 0
// waits for the next Update, which keeps answers out of the call that asked.
void SimulatedSdk::Schedule(double delaySeconds, std::string method, std::string message, bool cachesVideo) {
  mScheduled.push_back(
      {Time::RealtimeSinceStartup() + delaySeconds, std::move(method), std::move(message), cachesVideo});
}

void SimulatedSdk::Update() {
  const double now = Time::RealtimeSinceStartup();
  // Answers go out in the order they were scheduled among those due, as one SDK thread sends them.
  std::vector<Answer> due;
  // Due times select answers but do not sort them. Take a load due at 10.5 and a logout scheduled
  // after it, due at 10.2: an Update at 10.3 sends the logout alone, but if the first Update comes
  // at 10.6, the load's answers go out before it.
  for (auto it = mScheduled.begin(); it != mScheduled.end();) {
    if (it->dueTime <= now) {
      due.push_back(std::move(*it));
      it = mScheduled.erase(it);
    } else {
      ++it;
    }
  }
  for (Answer& answer : due) {
    // Done before the receiver check, so the video becomes available and loading ends even when
    // the answer has nowhere to go.
    if (answer.cachesVideo) {
      mCachedVideo = true;
      mLoading = false;
    }
    if (mRecord.receiverName.empty()) {
      Log::WarningF("SimulatedSdk: no receiver named yet; {}(\"{}\") has nowhere to go", answer.method,
                    answer.message);
      continue;
    }
    PlatformCallbacks::SendMessage(mRecord.receiverName, std::move(answer.method), std::move(answer.message));
  }
}

void SimulatedSdk::AttachToLoop() {
  MainLoop* loop = MainLoop::Current();
  if (loop == nullptr || loop->Id() == mAttachedLoopId) {
    return;
  }
  // Two hooks are needed: this SDK's moves due answers into the queue, and the one added here
  // empties it, even if no receiver was registered under this loop.
  PlatformCallbacks::AttachToLoop();
  mAttachedLoopId = loop->Id();
  std::weak_ptr<SimulatedSdk> self = weak_from_this();
  mHookId = loop->AddHook(
      Phase::Update,
      [self] {
        if (const std::shared_ptr<SimulatedSdk> sdk = self.lock()) {
          sdk->Update();
        }
      },
      AnswerHookOrder);
}

} // namespace Engine
