/*
 * Reads the members in turn and asks the reader once at the end; a member absent from the answer
 * keeps its default and is no fault.
 */
#include "game/Hotfix/Protocol/SetGameDataResponse.h"

#include "game/Hotfix/Protocol/ResponseReader.h"

std::optional<SetGameDataResponse> SetGameDataResponse::Parse(std::string_view text, std::string& error) {
  ResponseReader reader(text, "SetGameDataResponse");
  SetGameDataResponse response;
  reader.Read("result", response.result);
  reader.Read("errorMsg", response.errorMsg);
  reader.Read("secret", response.secret);
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  return response;
}
