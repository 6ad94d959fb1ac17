#pragma once

#include <cstdint>
#include <string>

// A request to load a rewarded video.
class LoadVideoData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  std::string userId;      // the player watching
  int32_t viewWidth = 0;   // screen width in pixels
  int32_t viewHeight = 0;  // screen height in pixels
  int32_t rewardType = 0;  // left 0 by the game: the reward is chosen when the video is shown
  std::string rewardName;  // left empty by the game
  int32_t rewardCount = 0; // left 0 by the game
};
