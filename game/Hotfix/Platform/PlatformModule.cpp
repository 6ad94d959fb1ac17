/*
 * Takes a rewarded video through the states of AdState and pays its reward once. ShowAd either
 * sends the show request at once or records the wish as Showing; OnVideoCached then sends it,
 * OnRewardArrived grants the reward and OnVideoClosed returns to Idle. The reward kind waits in
 * the module data between request and grant, while mRewardOwed decides whether a reward message
 * counts. OnOpen connects the handlers and OnClose disconnects them. Entering the game also
 * reports the user to the platform.
 */
#include "game/Hotfix/Platform/PlatformModule.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/NetworkInterfaces.h"
#include "game/Hotfix/Core/GameInstance.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModule.h"
#include "game/Hotfix/Miscellaneous/Event/GameEvent.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Platform/LoadVideoData.h"
#include "game/Hotfix/Platform/PlatformMessageReceiver.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"
#include "game/Hotfix/Platform/ShowVideoData.h"
#include "game/Hotfix/Platform/UserData.h"

REGISTER_GAME_MODULE(PlatformModule);

void PlatformModule::OnOpen() {
  PlatformMessageReceiver::OnVideoLoadedEvent.Add({this, &PlatformModule::OnVideoLoaded});
  PlatformMessageReceiver::OnVideoCachedEvent.Add({this, &PlatformModule::OnVideoCached});
  PlatformMessageReceiver::OnRewardArrivedEvent.Add({this, &PlatformModule::OnRewardArrived});
  PlatformMessageReceiver::OnVideoClosedEvent.Add({this, &PlatformModule::OnVideoClosed});
  GameEvent::OnEnterGameEvent.Add({this, &PlatformModule::OnEnterGame});
  mPlatformModuleData.Initialize();
}

// Removes the same five pairs that OnOpen adds. A handler added there needs its counterpart here,
// or the static events would go on calling a closed module.
void PlatformModule::OnClose() {
  PlatformMessageReceiver::OnVideoLoadedEvent.Remove({this, &PlatformModule::OnVideoLoaded});
  PlatformMessageReceiver::OnVideoCachedEvent.Remove({this, &PlatformModule::OnVideoCached});
  PlatformMessageReceiver::OnRewardArrivedEvent.Remove({this, &PlatformModule::OnRewardArrived});
  PlatformMessageReceiver::OnVideoClosedEvent.Remove({this, &PlatformModule::OnVideoClosed});
  GameEvent::OnEnterGameEvent.Remove({this, &PlatformModule::OnEnterGame});
}

void PlatformModule::OnEnterGame() {
  SetUserData();
  PlatformMessageSender::Instance().SdkEnterGame();
}

void PlatformModule::SetUserData() {
  UserData userData;
  userData.userId = GameInstance::Instance().userId;
  PlatformMessageSender::Instance().SdkSetUserData(&userData);
}

void PlatformModule::LoadAd() {
  // Only Idle becomes Loading. When ShowAd calls this the state is already Showing and has to stay
  // so, or OnVideoCached would keep the video as Cached instead of showing it.
  if (mPlatformModuleData.adState == AdState::Idle) {
    mPlatformModuleData.adState = AdState::Loading;
  }
  LoadVideoData loadVideoData;
  loadVideoData.userId = GameInstance::Instance().userId;
  loadVideoData.viewWidth = Engine::Application::ScreenWidth();
  loadVideoData.viewHeight = Engine::Application::ScreenHeight();
  PlatformMessageSender::Instance().SdkLoadVideo(loadVideoData);
}

void PlatformModule::ShowAd(RewardType rewardType, const std::string& /*rewardName*/,
                            int32_t /*rewardCount*/) {
  // Stored before the switch because the show request may go out later, from OnVideoCached, and
  // the grant reads it later still. A newer call replaces the kind of an earlier one.
  mPlatformModuleData.rewardType = rewardType;
  switch (mPlatformModuleData.adState) {
  case AdState::Loading:
    // A load is already under way, so only the wish is recorded and no second load request goes
    // out.
    mPlatformModuleData.adState = AdState::Showing;
    Game::ShowLocalizationText("AdLoading");
    break;
  case AdState::Idle:
    mPlatformModuleData.adState = AdState::Showing;
    LoadAd();
    Game::ShowLocalizationText("AdLoading");
    break;
  case AdState::Cached:
  // Showing belongs here because OnVideoCached calls ShowAd again in that state. From Idle, the
  // first call sets Showing and loads; the cached message then comes back through this case and
  // sends the request.
  case AdState::Showing: SendShowRequest(); break;
  }
}

void PlatformModule::SendShowRequest() {
  ShowVideoData showVideoData;
  showVideoData.rewardType = static_cast<int32_t>(mPlatformModuleData.rewardType);
  // Set before the send, so an answer handled during the call would already find it.
  mRewardOwed = true;
  PlatformMessageSender::Instance().SdkShowVideo(showVideoData);
}

void PlatformModule::OnVideoLoaded(const std::string& message) {
  Engine::Log::Info("InEngine-OnVideoLoaded: " + message);
}

void PlatformModule::OnVideoCached(const std::string& message) {
  Engine::Log::Info("InEngine-OnVideoCached: " + message);
  switch (mPlatformModuleData.adState) {
  // The kind stored by the waiting call is passed back in; the empty name and the 0 only fill
  // unused parameters.
  case AdState::Showing: ShowAd(mPlatformModuleData.rewardType, std::string(), 0); break;
  case AdState::Loading: mPlatformModuleData.adState = AdState::Cached; break;
  case AdState::Idle:
  case AdState::Cached: break;
  }
}

void PlatformModule::OnRewardArrived(const std::string& message) {
  Engine::Log::Info("InEngine-OnRewardArrived: " + message);
  if (!mRewardOwed) {
    Engine::Log::Warning("PlatformModule: a reward message came with no video shown since the last reward; "
                         "nothing granted");
    return;
  }
  // Cleared before the grant, so a repeated message stops at the check above: one show request
  // followed by two reward messages gives one award and one warning.
  mRewardOwed = false;
  GameModuleManager::Instance().GetOpenModule<PlayerModule>()->OnGetAdAward(
      static_cast<int32_t>(mPlatformModuleData.rewardType));
}

void PlatformModule::OnVideoClosed(const std::string& message) {
  Engine::Log::Info("InEngine-OnVideoClosed: " + message);
  // mRewardOwed is left alone, so a reward reported after the video closes is still granted.
  mPlatformModuleData.adState = AdState::Idle;
}

std::string PlatformModule::GetNetworkPhysicalAddress() {
  for (const Engine::NetworkInterfaces::Interface& networkInterface : Engine::NetworkInterfaces::List()) {
    if (!networkInterface.physicalAddress.empty()) {
      return networkInterface.physicalAddress;
    }
  }
  return {};
}

void PlatformModule::ShowRewardVideo(int32_t rewardType, const std::string& rewardName, int32_t rewardCount) {
  if (PlatformModule* platformModule = GameModuleManager::Instance().GetModule<PlatformModule>()) {
    platformModule->ShowAd(static_cast<RewardType>(rewardType), rewardName, rewardCount);
  }
}
