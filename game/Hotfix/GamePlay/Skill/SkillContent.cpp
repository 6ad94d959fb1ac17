/*
 * Turns the Content cell of a Skill row into the typed content of four kinds of skill. The Parse
 * functions share one path: ParseObject yields a JSON object or nothing, then the fields are read
 * by key with 0 as the fallback. A nullopt result means the cell held no usable object, while an
 * object that lacks keys still yields a content with default values.
 */
#include "game/Hotfix/GamePlay/Skill/BuffContent.h"
#include "game/Hotfix/GamePlay/Skill/JudgeContent.h"
#include "game/Hotfix/GamePlay/Skill/MinionContent.h"
#include "game/Hotfix/GamePlay/Skill/RepelContent.h"
#include "game/Hotfix/GamePlay/Skill/SkillContentJson.h"

namespace {
// Shared by the buff and repel contents, and keeps the order of the array. A missing key or a
// value that is not an array gives an empty list, which the caller cannot tell from an empty
// array.
std::vector<BuffInfo> ReadBuffInfoList(const nlohmann::json& object) {
  std::vector<BuffInfo> list;
  const auto found = object.find("buffInfoList");
  if (found == object.end() || !found->is_array()) {
    return list;
  }
  for (const nlohmann::json& entry : *found) {
    // Skips only the bad element: [{"id": 1200}, 7] gives one entry with id 1200 and p 0.
    if (!entry.is_object()) {
      continue;
    }
    BuffInfo info;
    info.p = SkillContentJson::ReadFloat(entry, "p", 0.0F);
    info.id = SkillContentJson::ReadInt(entry, "id", 0);
    list.push_back(info);
  }
  return list;
}
} // namespace

std::optional<BuffContent> BuffContent::Parse(std::string_view json, int32_t rowId) {
  auto object = SkillContentJson::ParseObject(json, "Skill", rowId, "Content");
  if (!object) {
    return std::nullopt;
  }
  BuffContent content;
  content.buffInfoList = ReadBuffInfoList(*object);
  return content;
}

std::optional<RepelContent> RepelContent::Parse(std::string_view json, int32_t rowId) {
  auto object = SkillContentJson::ParseObject(json, "Skill", rowId, "Content");
  if (!object) {
    return std::nullopt;
  }
  RepelContent content;
  // Without the key the limit is 0, so RepelSkill keeps targets up to the caster's own level.
  content.levelLimit = SkillContentJson::ReadInt(*object, "levelLimit", 0);
  content.buffInfoList = ReadBuffInfoList(*object);
  return content;
}

std::optional<MinionContent> MinionContent::Parse(std::string_view json, int32_t rowId) {
  auto object = SkillContentJson::ParseObject(json, "Skill", rowId, "Content");
  if (!object) {
    return std::nullopt;
  }
  MinionContent content;
  // A missing key leaves 0 in an otherwise valid content, so a result here does not prove that the
  // cell named a minion.
  content.minionEntryId = SkillContentJson::ReadInt(*object, "minionEntryId", 0);
  return content;
}

std::optional<JudgeContent> JudgeContent::Parse(std::string_view json, int32_t rowId) {
  auto object = SkillContentJson::ParseObject(json, "Skill", rowId, "Content");
  if (!object) {
    return std::nullopt;
  }
  JudgeContent content;
  content.levelLimit = SkillContentJson::ReadInt(*object, "levelLimit", 0);
  // A whole number such as 1 is accepted as well as 0.5, since ReadFloat takes either JSON number
  // form.
  content.rate = SkillContentJson::ReadFloat(*object, "rate", 0.0F);
  return content;
}
