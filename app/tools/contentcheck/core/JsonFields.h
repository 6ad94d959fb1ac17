#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace ContentCheck {

// The integer under key in a JSON object, or fallback when the object lacks it or holds another type there.
inline int64_t IntegerField(const nlohmann::json& json, const char* key, int64_t fallback = 0) {
  return json.is_object() && json.contains(key) && json[key].is_number_integer() ? json[key].get<int64_t>()
                                                                                 : fallback;
}

} // namespace ContentCheck
