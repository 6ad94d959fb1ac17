#include "game/Hotfix/Platform/LoginEventData.h"

#include <nlohmann/json.hpp>

std::string LoginEventData::ToJson() const {
  nlohmann::ordered_json json;
  json["deviceId"] = deviceId;
  json["deviceModel"] = deviceModel;
  json["deviceName"] = deviceName;
  // Text that is not UTF-8 is sent with replacement characters rather than not at all.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
