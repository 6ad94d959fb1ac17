#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/PlatformCallbacks.h"
#include "game/Hotfix/Miscellaneous/Event/MulticastEvent.h"

#include <string>

class GameConfigData;

// The platform SDK's answers: a component on the start scene's receiver object, whose name
// the SDK is told once the configuration has loaded. The platform calls its answer methods
// by name with one text argument, on the main thread; each writes its "InEngine-" line and
// most raise the event of the same name, which the modules handle.
class PlatformMessageReceiver : public Engine::Component {
public:
  static Engine::Handle<PlatformMessageReceiver> instance; // the receiver, set when it is created

  // Each carries the answer's text.
  static MulticastEvent<const std::string&> OnConsentAgreementFinishedEvent; // the agreement module
  static MulticastEvent<const std::string&> OnLoginFinishedEvent;            // the login module
  static MulticastEvent<const std::string&> OnLogoutFinishedEvent;
  static MulticastEvent<const std::string&> OnBeginPayFinishedEvent;
  static MulticastEvent<const std::string&> OnEndPayFinishedEvent;
  static MulticastEvent<const std::string&> OnVideoLoadedEvent;   // the platform module
  static MulticastEvent<const std::string&> OnVideoCachedEvent;   // the platform module
  static MulticastEvent<const std::string&> OnRewardArrivedEvent; // the platform module
  static MulticastEvent<const std::string&> OnSkippedVideoEvent;
  static MulticastEvent<const std::string&> OnVideoClosedEvent; // the platform module
  static MulticastEvent<const std::string&> OnVideoErrorEvent;
  static MulticastEvent<const std::string&> OnShowMessageEvent;

  void OnInitializeFinished(const std::string& message);
  void OnConsentAgreementFinished(const std::string& message);
  // Raises nothing for empty text (a login that did not happen).
  void OnLoginFinished(const std::string& message);
  void OnLogoutFinished(const std::string& message);
  void OnBeginPayFinished(const std::string& message);
  void OnEndPayFinished(const std::string& message);
  void OnVideoLoaded(const std::string& message);
  void OnVideoCached(const std::string& message);
  void OnRewardArrived(const std::string& message);
  void OnSkippedVideo(const std::string& message);
  void OnVideoClosed(const std::string& message);
  void OnVideoError(const std::string& message);
  // Raises nothing for empty text.
  void OnShowMessage(const std::string& message);

  // Runs the answer method of that name, as the platform does. False for an unknown name.
  bool Dispatch(const std::string& method, const std::string& message);

  std::string TypeName() const override { return "PlatformMessageReceiver"; }

protected:
  // Creation: becomes the instance, takes the configuration event and the platform's calls
  // addressed to its object's name. The start-up order needs this before GameMain's first
  // frame, so the SDK knows the receiver before any consent message.
  void Awake() override;
  void OnDestroy() override;

private:
  // The configuration turns the SDK on or off, sets up the sender and names this receiver.
  void OnGameConfigLoaded(const GameConfigData* gameConfigData);

  Engine::PlatformCallbacks::ReceiverId mReceiverId = 0; // this object's registration for platform calls
};
