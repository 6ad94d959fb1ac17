/*
 * Parses a table cell into a JSON object and reads numbers from it without throwing on malformed
 * text. Callers go through ParseObject first and pass its object to the readers, which return the
 * fallback for a missing key or a value that is not a number.
 */
#include "game/Hotfix/GamePlay/Skill/SkillContentJson.h"

#include "engine/core/Log.h"

std::optional<nlohmann::json> SkillContentJson::ParseObject(std::string_view text, std::string_view document,
                                                            int32_t rowId, std::string_view column) {
  if (text.empty()) {
    return std::nullopt;
  }
  // The last argument turns exceptions off: bad syntax comes back as a discarded value, which the
  // next check catches together with arrays and bare values.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Engine::Log::ErrorF("{} row {} column {}: expected a JSON object, found '{}'; the cell is ignored",
                        document, rowId, column, text);
    return std::nullopt;
  }
  return parsed;
}

int32_t SkillContentJson::ReadInt(const nlohmann::json& object, const char* key, int32_t fallback) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number()) {
    return fallback;
  }
  // A number written with a fraction is cut toward zero, so 3.9 reads as 3 and −3.9 as −3.
  return found->is_number_integer() ? found->get<int32_t>() : static_cast<int32_t>(found->get<double>());
}

float SkillContentJson::ReadFloat(const nlohmann::json& object, const char* key, float fallback) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number()) {
    return fallback;
  }
  return found->get<float>();
}
