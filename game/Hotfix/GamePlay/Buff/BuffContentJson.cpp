/*
 * Turns the JSON text of a Buff row's Content into typed values, giving no result when the text
 * yields no object and defaults for fields that a valid object lacks.
 */
#include "game/Hotfix/GamePlay/Buff/PropertyContent.h"
#include "game/Hotfix/GamePlay/Buff/ShieldBuffContent.h"
#include "game/Hotfix/GamePlay/Skill/SkillContentJson.h"

std::optional<PropertyContent> PropertyContent::Parse(std::string_view json, int32_t rowId) {
  auto object = SkillContentJson::ParseObject(json, "Buff", rowId, "Content");
  if (!object) {
    return std::nullopt;
  }
  PropertyContent content;
  const auto found = object->find("propertyPairList");
  // A missing list, or one that is not an array, still gives a content, only with no pairs, so a
  // property buff made from it changes nothing.
  if (found != object->end() && found->is_array()) {
    for (const nlohmann::json& entry : *found) {
      // Entries that are not objects are skipped; the others keep their order.
      if (entry.is_object()) {
        PropertyPair pair;
        pair.id = SkillContentJson::ReadInt(entry, "id", 0);
        pair.value = SkillContentJson::ReadFloat(entry, "value", 0.0F);
        content.propertyPairList.push_back(pair);
      }
    }
  }
  return content;
}

std::optional<ShieldBuffContent> ShieldBuffContent::Parse(std::string_view json, int32_t rowId) {
  auto object = SkillContentJson::ParseObject(json, "Buff", rowId, "Content");
  if (!object) {
    return std::nullopt;
  }
  ShieldBuffContent content;
  content.rate = SkillContentJson::ReadFloat(*object, "rate", 0.0F);
  content.shieldPercent = SkillContentJson::ReadFloat(*object, "shieldPercent", 0.0F);
  return content;
}
