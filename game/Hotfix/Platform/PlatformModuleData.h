#pragma once

#include "game/Hotfix/Platform/AdState.h"
#include "game/Hotfix/Platform/RewardType.h"

#include <cstdint>
#include <string>

// The rewarded video's state, made with the platform module.
class PlatformModuleData {
public:
  // Nothing to prepare: the fields start as declared.
  void Initialize() {}

  AdState adState = AdState::Idle; // the advertisement's state
  RewardType rewardType{};         // the reward of the video asked for last (none before the first)
  std::string rewardName;          // not set by any operation
  int32_t rewardCount = 0;         // not set by any operation
};
