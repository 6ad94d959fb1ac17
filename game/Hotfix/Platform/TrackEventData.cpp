#include "game/Hotfix/Platform/TrackEventData.h"

#include <nlohmann/json.hpp>

std::string TrackEventData::ToJson() const {
  nlohmann::ordered_json json;
  json["channelId"] = channelId;
  json["eventId"] = eventId;
  // Text that is not UTF-8 is sent with replacement characters rather than not at all.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
