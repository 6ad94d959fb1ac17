#include "game/Hotfix/Platform/EndPayData.h"

#include <nlohmann/json.hpp>

std::string EndPayData::ToJson() const {
  nlohmann::ordered_json json;
  json["orderId"] = orderId;
  json["isDelivery"] = isDelivery;
  json["errorMessage"] = errorMessage;
  // Text that is not UTF-8 is sent with replacement characters rather than not at all.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
