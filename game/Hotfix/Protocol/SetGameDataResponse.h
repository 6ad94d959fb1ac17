#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The answer to an upload of the saved game ("/user/setGameData").
class SetGameDataResponse {
public:
  // Nullopt, with the reason in `error`, for a text that is not this record.
  static std::optional<SetGameDataResponse> Parse(std::string_view text, std::string& error);

  int32_t result = 0;   // below 0: the upload was refused
  std::string errorMsg; // the service's message to the player when refused
  std::string secret;   // issued with the user's first upload: sent back with every later request
};
