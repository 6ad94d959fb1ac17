#include "game/Hotfix/Platform/LoadVideoData.h"

#include <nlohmann/json.hpp>

std::string LoadVideoData::ToJson() const {
  nlohmann::ordered_json json;
  json["userId"] = userId;
  json["viewWidth"] = viewWidth;
  json["viewHeight"] = viewHeight;
  json["rewardType"] = rewardType;
  json["rewardName"] = rewardName;
  json["rewardCount"] = rewardCount;
  // Text that is not UTF-8 is sent with replacement characters rather than not at all.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
