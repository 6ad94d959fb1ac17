#pragma once

#include <cstdint>
#include <string>

// Who plays, told to the platform on entering the game.
class UserData {
public:
  // The JSON object sent to the platform: the fields as members, in this order.
  std::string ToJson() const;

  std::string userId; // the saved game's user: account + "_" + channel id with the SDK
};
