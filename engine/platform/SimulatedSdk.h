#pragma once

#include "engine/platform/AndroidBridge.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A stand-in for the platform SDK behind the Android activity, for the desktop and for tests.
// Installed as the Android bridge's backend, it offers the activity class with its static
// "instance" and answers the activity's methods the way the SDK does: through
// PlatformCallbacks, addressed to the object named by "SdkSetReceiverName", never inside the
// call that asked (at the earliest in the next delivery; timed answers wait on real time,
// which the virtual clock makes repeatable). What it answers is set by its Options.
//
//   SdkInitialize        → OnInitializeFinished
//   SdkConsentAgreement  → OnConsentAgreementFinished (unless consent is withheld)
//   SdkLogin             → OnLoginFinished "code=0&uid=<account>&channelId=<channel>&session=<n>",
//                          or empty text when the login is cancelled
//   SdkLogout            → OnLogoutFinished
//   SdkSetUserData       ← {"userId"}; SdkEnterGame, SdkSendLoginEvent: recorded, no answer
//   SdkBeginPay/EndPay   → OnBeginPayFinished / OnEndPayFinished with the order id
//   SdkLoadVideo         ← {"userId","viewWidth","viewHeight","rewardType","rewardName","rewardCount"};
//                          after the load time OnVideoLoaded and OnVideoCached (or OnVideoError)
//   SdkShowVideo         ← {"rewardType"}; after the watch time, by the outcome:
//                          complete: OnRewardArrived, OnVideoClosed; fail: OnVideoError;
//                          skip: OnSkippedVideo, OnVideoClosed. No cached video: OnVideoError.
// A JSON payload that does not read is logged as an error (method, where, what was expected)
// and the message is ignored, as the SDK would refuse it. Main thread only; make it with
// std::make_shared (or Install), since the activity it hands out holds it weakly.
class SimulatedSdk : public AndroidBridge::Backend, public std::enable_shared_from_this<SimulatedSdk> {
public:
  static constexpr const char* ActivityClassName = "com.quorl.OverrideEngineActivity";
  static constexpr const char* InstanceFieldName = "instance";

  enum class VideoOutcome { Complete, Fail, Skip };

  struct Options {
    std::string account = "10001";                      // the platform account the login answer names
    int32_t channelId = 0;                              // the channel the login answer names
    bool grantConsent = true;                           // false: the consent message is never answered
    bool loginSucceeds = true;                          // false: the login answer is empty text (cancelled)
    bool videoLoads = true;                             // false: a load request ends in OnVideoError
    VideoOutcome videoOutcome = VideoOutcome::Complete; // how a shown video ends
    double answerSeconds = 0.0;                         // real seconds before a plain answer is sent
    double videoLoadSeconds = 0.5;                      // real seconds a video takes to load
    double videoWatchSeconds = 1.0;                     // real seconds a video plays before it ends
  };

  // What the game asked for, for tests and the desktop's log.
  struct LoadRequest {
    std::string userId;
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t rewardType = 0;
    std::string rewardName;
    int32_t rewardCount = 0;
  };
  struct Record {
    std::vector<std::pair<std::string, std::string>> calls; // every activity call: method, argument
    std::string receiverName;                               // where answers go
    bool initialized = false;
    bool consentGiven = false;
    bool loggedIn = false;
    std::string userId;     // from the last SdkSetUserData
    int enterGameCount = 0; // SdkEnterGame calls
    std::vector<LoadRequest> loadRequests;
    std::vector<int32_t> shownRewardTypes; // each show request that started a video
  };

  SimulatedSdk() : SimulatedSdk(Options{}) {}
  explicit SimulatedSdk(Options options);
  ~SimulatedSdk() override;
  SimulatedSdk(const SimulatedSdk&) = delete;
  SimulatedSdk& operator=(const SimulatedSdk&) = delete;

  // Makes a simulated SDK and installs it as the Android bridge's backend (the desktop's
  // "play with the SDK" switch). The bridge keeps it until another backend is set.
  static std::shared_ptr<SimulatedSdk> Install(Options options);
  static std::shared_ptr<SimulatedSdk> Install() { return Install(Options{}); }

  std::shared_ptr<AndroidJavaClass> FindClass(const std::string& className) override;

  // The activity's method with its one text argument (what the bridge's Call reaches).
  void Receive(const std::string& method, const std::string& argument);
  // Sends the answers that are due. Runs by itself every frame of the main loop that was
  // current when the SDK was asked something.
  void Update();

  Options& GetOptions() { return mOptions; }
  const Record& GetRecord() const { return mRecord; }
  bool HasCachedVideo() const { return mCachedVideo; }
  size_t ScheduledAnswerCount() const { return mScheduled.size(); }

private:
  struct Answer {
    double dueTime;
    std::string method;
    std::string message;
    bool cachesVideo = false; // the video is ready once this answer goes out
  };

  void Schedule(double delaySeconds, std::string method, std::string message, bool cachesVideo = false);
  void AttachToLoop();
  void LoadVideo(const std::string& argument);
  void ShowVideo(const std::string& argument);
  void SetUserData(const std::string& argument);
  void Pay(const std::string& method, const std::string& argument, const char* answerMethod);

  Options mOptions;
  Record mRecord;
  std::vector<Answer> mScheduled; // in the order they were scheduled
  bool mCachedVideo = false;      // a loaded video waits to be shown
  bool mLoading = false;          // a load is under way
  int mSessionNumber = 0;         // counts logins, so each answer names a new session
  uint64_t mAttachedLoopId = 0;
  uint64_t mHookId = 0;
};

} // namespace Engine
