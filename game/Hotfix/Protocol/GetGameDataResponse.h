#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The answer to a download of the saved game ("/user/getGameData").
class GetGameDataResponse {
public:
  // Nullopt, with the reason in `error`, for a text that is not this record.
  static std::optional<GetGameDataResponse> Parse(std::string_view text, std::string& error);

  int32_t result = 0;     // below 0: the download was refused
  std::string errorMsg;   // the service's message to the player when refused
  std::string gameEntity; // the saved-game record's JSON text, itself sent as a text
  std::string userId;     // whose record it is; the game takes only its own
};
