#include "game/Hotfix/Platform/UserData.h"

#include <nlohmann/json.hpp>

std::string UserData::ToJson() const {
  nlohmann::ordered_json json;
  json["userId"] = userId;
  // Text that is not UTF-8 is sent with replacement characters rather than not at all.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
