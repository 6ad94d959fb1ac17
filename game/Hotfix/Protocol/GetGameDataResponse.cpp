/*
 * Fills the record through ResponseReader; after a first fault the later reads do nothing, so one
 * check at the end covers them all and keeps that fault's message.
 */
#include "game/Hotfix/Protocol/GetGameDataResponse.h"

#include "game/Hotfix/Protocol/ResponseReader.h"

std::optional<GetGameDataResponse> GetGameDataResponse::Parse(std::string_view text, std::string& error) {
  ResponseReader reader(text, "GetGameDataResponse");
  GetGameDataResponse response;
  reader.Read("result", response.result);
  reader.Read("errorMsg", response.errorMsg);
  reader.Read("gameEntity", response.gameEntity);
  reader.Read("userId", response.userId);
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  return response;
}
