/*
 * Builds the target description of one Skill row. Create checks the type number, parses the JSON
 * text, fills the fields of the matching derived kind and then the camp shared by all three. Null
 * tells the caller that the row has no usable description.
 */
#include "game/Hotfix/GamePlay/Skill/SkillTargetInfo.h"

#include "game/Hotfix/GamePlay/Skill/AreaGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/DirectionGroupTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SingleTargetInfo.h"
#include "game/Hotfix/GamePlay/Skill/SkillContentJson.h"

#include <algorithm>

namespace {
uint8_t ReadByte(const nlohmann::json& object, const char* key, uint8_t fallback) {
  // The clamp comes before the narrowing cast: 300 becomes 255 instead of wrapping to 44, and -1
  // becomes 0.
  return static_cast<uint8_t>(std::clamp(SkillContentJson::ReadInt(object, key, fallback), 0, 255));
}
} // namespace

std::unique_ptr<SkillTargetInfo> SkillTargetInfo::Create(int32_t targetInfoType, std::string_view json,
                                                         int32_t rowId) {
  // This range check makes the switch below cover each remaining value, so info is set by the time
  // targetCamp is written.
  if (targetInfoType < 0 || targetInfoType > 2) {
    return nullptr;
  }
  // An empty cell reads as an empty object: every field keeps its default.
  nlohmann::json object = nlohmann::json::object();
  if (!json.empty()) {
    auto parsed = SkillContentJson::ParseObject(json, "Skill", rowId, "TargetInfo");
    if (!parsed) {
      return nullptr;
    }
    object = std::move(*parsed);
  }
  std::unique_ptr<SkillTargetInfo> info;
  switch (static_cast<Kind>(targetInfoType)) {
  case Kind::Single: info = std::make_unique<SingleTargetInfo>(); break;
  case Kind::DirectionGroup: {
    auto direction = std::make_unique<DirectionGroupTargetInfo>();
    direction->direction = ReadByte(object, "direction", 0);
    direction->width = SkillContentJson::ReadInt(object, "width", 0);
    direction->height = SkillContentJson::ReadInt(object, "height", 0);
    // A missing count reads as -1, which FilterFightActorList takes as no limit; 0 would admit
    // nobody.
    direction->count = SkillContentJson::ReadInt(object, "count", -1);
    info = std::move(direction);
    break;
  }
  case Kind::AreaGroup: {
    auto area = std::make_unique<AreaGroupTargetInfo>();
    area->targetType = ReadByte(object, "targetType", 0);
    area->origin = ReadByte(object, "origin", 0);
    area->width = SkillContentJson::ReadInt(object, "width", 0);
    area->height = SkillContentJson::ReadInt(object, "height", 0);
    area->count = SkillContentJson::ReadInt(object, "count", -1);
    info = std::move(area);
    break;
  }
  }
  info->targetCamp = ReadByte(object, "targetCamp", CampFriend);
  return info;
}
