/*
 * Routes the platform's text answers, addressed by object name and method name, into static events
 * that other code subscribes to. Awake registers a callback under the object's name, the callback
 * hands each call to Dispatch, and Dispatch looks up the answer method in a table. That method
 * logs the text and, for most answers, invokes its event. The loaded configuration opens the
 * opposite direction: it sets up PlatformMessageSender and sends the object's name through it.
 * OnDestroy takes back both registrations made in Awake.
 */
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameConfigData.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"

#include <array>
#include <string_view>
#include <utility>

Engine::Handle<PlatformMessageReceiver> PlatformMessageReceiver::instance;
// The events are static, so handlers can be added before a receiver exists and stay attached after
// one is destroyed; whoever adds a handler has to remove it.
MulticastEvent<const std::string&> PlatformMessageReceiver::OnConsentAgreementFinishedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnLoginFinishedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnLogoutFinishedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnBeginPayFinishedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnEndPayFinishedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnVideoLoadedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnVideoCachedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnRewardArrivedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnSkippedVideoEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnVideoClosedEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnVideoErrorEvent;
MulticastEvent<const std::string&> PlatformMessageReceiver::OnShowMessageEvent;

namespace {

// The answer methods call this before they test for empty text, so an answer that raises no event
// still leaves its line in the log.
void LogAnswer(std::string_view prefix, const std::string& message) {
  Engine::Log::Info(std::string(prefix) + message);
}

using AnswerMethod = void (PlatformMessageReceiver::*)(const std::string&);

// The answer methods the platform calls by name.
constexpr std::array<std::pair<std::string_view, AnswerMethod>, 13> AnswerMethods{{
    {"OnInitializeFinished", &PlatformMessageReceiver::OnInitializeFinished},
    {"OnConsentAgreementFinished", &PlatformMessageReceiver::OnConsentAgreementFinished},
    {"OnLoginFinished", &PlatformMessageReceiver::OnLoginFinished},
    {"OnLogoutFinished", &PlatformMessageReceiver::OnLogoutFinished},
    {"OnBeginPayFinished", &PlatformMessageReceiver::OnBeginPayFinished},
    {"OnEndPayFinished", &PlatformMessageReceiver::OnEndPayFinished},
    {"OnVideoLoaded", &PlatformMessageReceiver::OnVideoLoaded},
    {"OnVideoCached", &PlatformMessageReceiver::OnVideoCached},
    {"OnRewardArrived", &PlatformMessageReceiver::OnRewardArrived},
    {"OnSkippedVideo", &PlatformMessageReceiver::OnSkippedVideo},
    {"OnVideoClosed", &PlatformMessageReceiver::OnVideoClosed},
    {"OnVideoError", &PlatformMessageReceiver::OnVideoError},
    {"OnShowMessage", &PlatformMessageReceiver::OnShowMessage},
}};

} // namespace

void PlatformMessageReceiver::Awake() {
  instance = this;
  GameEvent::OnGameConfigLoadedEvent.Add({this, &PlatformMessageReceiver::OnGameConfigLoaded});
  // The platform addresses this object by the name it has now, the name the SDK is told.
  Engine::Handle<PlatformMessageReceiver> self = this;
  // The callback holds a handle instead of a raw pointer, so a call that comes after the component
  // is gone finds null and reports false rather than running on a destroyed object.
  mReceiverId = Engine::PlatformCallbacks::Register(
      gameObject().Name(), [self](const std::string& method, const std::string& message) {
        PlatformMessageReceiver* receiver = self.Get();
        return receiver != nullptr && receiver->Dispatch(method, message);
      });
}

void PlatformMessageReceiver::OnDestroy() {
  GameEvent::OnGameConfigLoadedEvent.Remove({this, &PlatformMessageReceiver::OnGameConfigLoaded});
  Engine::PlatformCallbacks::Unregister(mReceiverId);
  // Back to the field's starting value, so the component does not keep an id it has given up.
  mReceiverId = 0;
}

void PlatformMessageReceiver::OnGameConfigLoaded(const GameConfigData* gameConfigData) {
  // With no configuration the sender is left as it was, and no receiver name goes out.
  if (gameConfigData == nullptr) {
    return;
  }
  PlatformMessageSender& sender = PlatformMessageSender::Instance();
  sender.SetUseSdk(gameConfigData->useSdk);
  // The order matters: Initialize returns early while the SDK switch is off, and the name below
  // can only be sent once Initialize has found the activity.
  sender.Initialize();
  // This has to equal the name registered in Awake. If the object were renamed in between, the
  // platform would address its answers to a name with no callback.
  sender.SdkSetReceiverName(gameObject().Name());
}

// Compares names exactly, including upper and lower case, and stops at the first match.
// "OnVideoCached" matches the eighth entry, whose method runs before true is returned. A new
// answer method cannot be reached from here until it has an entry in AnswerMethods.
bool PlatformMessageReceiver::Dispatch(const std::string& method, const std::string& message) {
  for (const auto& [name, answer] : AnswerMethods) {
    if (name == method) {
      (this->*answer)(message);
      return true;
    }
  }
  return false;
}

void PlatformMessageReceiver::OnInitializeFinished(const std::string& message) {
  LogAnswer("InEngine-OnInitializeFinished: ", message);
}

void PlatformMessageReceiver::OnConsentAgreementFinished(const std::string& message) {
  LogAnswer("InEngine-OnConsentAgreementFinished: ", message);
  OnConsentAgreementFinishedEvent.Invoke(message);
}

void PlatformMessageReceiver::OnLoginFinished(const std::string& message) {
  LogAnswer("InEngine-OnLoginFinished: ", message);
  // Handlers of this event can therefore count on text that is not empty.
  if (!message.empty()) {
    OnLoginFinishedEvent.Invoke(message);
  }
}

void PlatformMessageReceiver::OnLogoutFinished(const std::string& message) {
  LogAnswer("InEngine-OnLogoutFinished ", message);
  OnLogoutFinishedEvent.Invoke(message);
}

void PlatformMessageReceiver::OnBeginPayFinished(const std::string& message) {
  LogAnswer("InEngine-OnBeginPayFinished: ", message);
}

void PlatformMessageReceiver::OnEndPayFinished(const std::string& message) {
  LogAnswer("InEngine-OnEndPayFinished: ", message);
}

void PlatformMessageReceiver::OnVideoLoaded(const std::string& message) {
  LogAnswer("InEngine-OnVideoLoaded: ", message);
  OnVideoLoadedEvent.Invoke(message);
}

void PlatformMessageReceiver::OnVideoCached(const std::string& message) {
  LogAnswer("InEngine-OnVideoCached: ", message);
  OnVideoCachedEvent.Invoke(message);
}

void PlatformMessageReceiver::OnRewardArrived(const std::string& message) {
  LogAnswer("InEngine-OnRewardArrived: ", message);
  OnRewardArrivedEvent.Invoke(message);
}

void PlatformMessageReceiver::OnSkippedVideo(const std::string& message) {
  LogAnswer("InEngine-OnSkippedVideo: ", message);
  OnSkippedVideoEvent.Invoke(message);
}

void PlatformMessageReceiver::OnVideoClosed(const std::string& message) {
  LogAnswer("InEngine-OnVideoClosed: ", message);
  OnVideoClosedEvent.Invoke(message);
}

void PlatformMessageReceiver::OnVideoError(const std::string& message) {
  LogAnswer("InEngine-OnVideoError: ", message);
  OnVideoErrorEvent.Invoke(message);
}

void PlatformMessageReceiver::OnShowMessage(const std::string& message) {
  LogAnswer("InEngine-OnShowMessage: ", message);
  // An empty text would give the handlers nothing to show, so it ends at the log line.
  if (!message.empty()) {
    OnShowMessageEvent.Invoke(message);
  }
}
