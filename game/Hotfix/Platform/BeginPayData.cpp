#include "game/Hotfix/Platform/BeginPayData.h"

#include <nlohmann/json.hpp>

std::string BeginPayData::ToJson() const {
  nlohmann::ordered_json json;
  json["orderId"] = orderId;
  json["productId"] = productId;
  json["count"] = count;
  // Text that is not UTF-8 is sent with replacement characters rather than not at all.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
