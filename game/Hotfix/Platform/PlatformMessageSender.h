#pragma once

#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class AndroidJavaObject;
}

class UserData;
class LoadVideoData;
class ShowVideoData;

// Sends the game's messages to the platform SDK: each is a call of a named method of the
// Android activity's one instance, with one text argument (often a JSON object). Every send
// does nothing unless the configuration turned the SDK on (UseSdk), an Android side exists
// (the device, or the simulated SDK on the desktop) and Initialize found the activity.
// Main thread only.
class PlatformMessageSender : public Singleton<PlatformMessageSender> {
public:
  // The activity hosting the game, and its static field holding the running instance.
  static constexpr const char* ActivityClassName = "com.quorl.OverrideEngineActivity";
  static constexpr const char* ActivityInstanceField = "instance";

  PlatformMessageSender() = default;

  bool UseSdk() const { return mUseSdk; }
  void SetUseSdk(bool useSdk) { mUseSdk = useSdk; }
  bool IsInitialized() const { return mInitialized; }
  // Whether sends reach the activity now.
  bool CanSend() const;

  // Once, with the SDK on: finds the activity instance.
  void Initialize();
  // Forgets the set-up and the activity, as at launch (a new start in the same process).
  void Reset();

  void SdkSetReceiverName(const std::string& receiverName);
  void SdkInitialize(const std::string& message);
  void SdkConsentAgreement(const std::string& message);
  void SdkLogin(const std::string& message);
  void SdkSendLoginEvent(const std::string& message);
  void SdkLogout(const std::string& message);
  void SdkEnterGame();
  // Nothing is sent for a null record.
  void SdkSetUserData(const UserData* userData);
  void SdkBeginPay(const std::string& orderId, const std::string& productId, int32_t count);
  void SdkEndPay(const std::string& orderId, bool isDelivery, const std::string& errorMessage);
  void SdkLoadVideo(const LoadVideoData& loadVideoData);
  void SdkShowVideo(const ShowVideoData& showVideoData);

private:
  void Send(const char* method, const std::string& argument);

  bool mInitialized = false;                                     // Initialize has run with the SDK on
  bool mUseSdk = false;                                          // copied from the configuration
  std::shared_ptr<Engine::AndroidJavaObject> mAndroidJavaObject; // the activity instance, or null
};
