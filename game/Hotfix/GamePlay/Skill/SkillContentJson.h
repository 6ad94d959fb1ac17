#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// Reads the JSON texts of the Skill and Buff tables' Content and TargetInfo cells. An empty text
// is no content; a text that is not a JSON object is logged with its context and gives none.
class SkillContentJson {
public:
  static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view document,
                                                   int32_t rowId, std::string_view column);
  static int32_t ReadInt(const nlohmann::json& object, const char* key, int32_t fallback);
  static float ReadFloat(const nlohmann::json& object, const char* key, float fallback);
};
