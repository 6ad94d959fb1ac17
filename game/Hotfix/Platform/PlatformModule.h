#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/Platform/PlatformModuleData.h"

#include <cstdint>
#include <string>

// The game's side of the platform SDK once the player is in the game: tells the SDK who plays
// and that the game was entered, and runs the rewarded videos of the diamond, stamina and
// quick-revive buttons: loads a video when needed, shows it when it is ready and hands the
// reward to the player module when the SDK reports it. Opened by the login screen; the
// buttons find it without opening it. Main thread only.
class PlatformModule : public GameModule {
public:
  void OnOpen() override;
  void OnClose() override;

  // Sends the user data, then the enter-game message.
  void OnEnterGame();
  void SetUserData();
  void LoadAd();
  // Asks for a video paying `rewardType`; the name and count are not used.
  void ShowAd(RewardType rewardType, const std::string& rewardName, int32_t rewardCount);

  void OnVideoLoaded(const std::string& message);
  void OnVideoCached(const std::string& message);
  void OnRewardArrived(const std::string& message);
  void OnVideoClosed(const std::string& message);

  // The first non-empty hardware address among the device's network interfaces, or empty text.
  static std::string GetNetworkPhysicalAddress();

  // What an advertisement button calls: ShowAd on the open platform module; nothing (and no
  // video) when none is open, as without the SDK.
  static void ShowRewardVideo(int32_t rewardType, const std::string& rewardName, int32_t rewardCount);

  PlatformModuleData& GetModuleData() { return mPlatformModuleData; }

private:
  void SendShowRequest();

  PlatformModuleData mPlatformModuleData;
  // A show request went out and no reward has been granted for it yet. One video pays once,
  // however often the SDK repeats its reward message.
  bool mRewardOwed = false;
};
