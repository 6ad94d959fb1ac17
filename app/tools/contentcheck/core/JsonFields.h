#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace ContentCheck {

// The integer under key in a JSON object, or fallback when the object lacks it or holds another type there.
inline int64_t IntegerField(const nlohmann::json& json, const char* key, int64_t fallback = 0) {
  return json.is_object() && json.contains(key) && json[key].is_number_integer() ? json[key].get<int64_t>()
                                                                                 : fallback;
}

// A member of an object, or an empty array for anything else: generated files are read defensively.
inline const nlohmann::json& MemberOrEmpty(const nlohmann::json& json, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  return json.is_object() && json.contains(key) ? json[key] : empty;
}

// The string under key in a JSON object, or an empty string when there is none.
inline std::string StringField(const nlohmann::json& json, const char* key) {
  const nlohmann::json& value = MemberOrEmpty(json, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace ContentCheck
