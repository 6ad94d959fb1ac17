#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/PlayerUi/Module/PlayerModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <cstdint>

class PlayerView;

// The player's level: turns experience (item 2) into levels as it arrives, grants the
// per-level awards of rewarded videos, and shows the player screen.
class PlayerModule : public GameModule {
public:
  // Reward types of rewarded videos.
  static constexpr int32_t RewardDiamond = 10;
  static constexpr int32_t RewardTili = 20;
  static constexpr int32_t RewardRevive = 30;

  void OnOpen() override;
  void OnClose() override;

  // The level-up rule; only experience (id 2) counts.
  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count);
  // Grants a rewarded video's award for the current level.
  void OnGetAdAward(int32_t rewardType);

  // The player screen (PlayerUi): the open one, or a new one updated.
  PlayerView* ShowPlayerView();
  void RemovePlayerView();
  PlayerView* GetPlayerView() const;

  PlayerModuleData playerModuleData;
  ModuleViewSlot<PlayerView> playerView{ViewId::PlayerUi};

private:
  int32_t mLevelUpDepth = 0; // level-up runs under way (each experience removal nests one more)
};
