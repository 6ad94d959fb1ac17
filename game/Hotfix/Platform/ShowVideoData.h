#pragma once

#include <cstdint>
#include <string>

// A request to show the loaded rewarded video.
class ShowVideoData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  int32_t rewardType = 0; // what the video pays: 10 diamonds, 20 stamina, 30 an instant revive
};
