/*
 * Turns each Sdk method into one call on the Android activity object, passing a method name and a
 * single string; records become JSON text first. SetUseSdk has to come before Initialize, which
 * looks up the activity. Send then asks CanSend each time and drops the message when the answer is
 * false. Nothing is queued, so a message sent too early is lost.
 */
#include "game/Hotfix/Platform/PlatformMessageSender.h"

#include "engine/platform/AndroidBridge.h"
#include "game/Hotfix/Platform/BeginPayData.h"
#include "game/Hotfix/Platform/EndPayData.h"
#include "game/Hotfix/Platform/LoadVideoData.h"
#include "game/Hotfix/Platform/ShowVideoData.h"
#include "game/Hotfix/Platform/UserData.h"

// Checked anew for each send, so switching the SDK off stops messages at once, even while the
// activity is still held.
bool PlatformMessageSender::CanSend() const {
  return mUseSdk && mAndroidJavaObject != nullptr && Engine::AndroidBridge::IsAvailable();
}

void PlatformMessageSender::Initialize() {
  if (!mUseSdk || mInitialized) {
    return;
  }
  // Set before the lookups, so a failed attempt also counts as done and is not repeated until
  // Reset. A call with the SDK off returns above and leaves a later call free to run.
  mInitialized = true;
  if (!Engine::AndroidBridge::IsAvailable()) {
    return; // no Android side (a desktop build without the simulated SDK): sends stay silent
  }
  // If the class is not found the pointer stays null, and CanSend keeps answering false.
  if (const auto activityClass = Engine::AndroidBridge::FindClass(ActivityClassName)) {
    mAndroidJavaObject = activityClass->GetStaticObject(ActivityInstanceField);
  }
}

void PlatformMessageSender::Reset() {
  mInitialized = false;
  mUseSdk = false;
  mAndroidJavaObject.reset();
}

void PlatformMessageSender::Send(const char* method, const std::string& argument) {
  if (CanSend()) {
    mAndroidJavaObject->Call(method, argument);
  }
}

void PlatformMessageSender::SdkSetReceiverName(const std::string& receiverName) {
  Send("SdkSetReceiverName", receiverName);
}
void PlatformMessageSender::SdkInitialize(const std::string& message) {
  Send("SdkInitialize", message);
}
void PlatformMessageSender::SdkConsentAgreement(const std::string& message) {
  Send("SdkConsentAgreement", message);
}
void PlatformMessageSender::SdkLogin(const std::string& message) {
  Send("SdkLogin", message);
}
void PlatformMessageSender::SdkSendLoginEvent(const std::string& message) {
  Send("SdkSendLoginEvent", message);
}
void PlatformMessageSender::SdkLogout(const std::string& message) {
  Send("SdkLogout", message);
}
void PlatformMessageSender::SdkEnterGame() {
  // Send passes one text argument in every case, so a message without content carries an empty
  // one.
  Send("SdkEnterGame", std::string());
}

void PlatformMessageSender::SdkSetUserData(const UserData* userData) {
  if (userData != nullptr) {
    Send("SdkSetUserData", userData->ToJson());
  }
}

void PlatformMessageSender::SdkBeginPay(const std::string& orderId, const std::string& productId,
                                        int32_t count) {
  BeginPayData data;
  data.orderId = orderId;
  data.productId = productId;
  data.count = count;
  Send("SdkBeginPay", data.ToJson());
}

void PlatformMessageSender::SdkEndPay(const std::string& orderId, bool isDelivery,
                                      const std::string& errorMessage) {
  EndPayData data;
  data.orderId = orderId;
  data.isDelivery = isDelivery;
  data.errorMessage = errorMessage;
  Send("SdkEndPay", data.ToJson());
}

void PlatformMessageSender::SdkLoadVideo(const LoadVideoData& loadVideoData) {
  Send("SdkLoadVideo", loadVideoData.ToJson());
}
void PlatformMessageSender::SdkShowVideo(const ShowVideoData& showVideoData) {
  Send("SdkShowVideo", showVideoData.ToJson());
}
