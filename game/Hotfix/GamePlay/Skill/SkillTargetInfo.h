#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

// Who a skill reaches: the camp it picks from, and (in the derived kinds) the shape of the search.
// Read from the Skill table's TargetInfo JSON; the kind comes from the row's TargetInfoType.
class SkillTargetInfo {
public:
  enum class Kind : int32_t {
    Single = 0,         // the caster's target (or the caster itself)
    DirectionGroup = 1, // a band in front of the caster
    AreaGroup = 2,      // a rectangle around the caster or its target
  };

  static constexpr uint8_t CampFriend = 0; // the caster's side: friends and neutrals
  static constexpr uint8_t CampEnemy = 1;
  static constexpr uint8_t CampAny = 2;

  virtual ~SkillTargetInfo() = default;
  virtual Kind GetKind() const = 0;

  uint8_t targetCamp = CampFriend; // 0 the caster's side, 1 enemies, 2 anyone

  // The description of the row's TargetInfoType (0, 1, 2) read from its JSON; none for another
  // type or a text that is not a JSON object (logged with the row).
  static std::unique_ptr<SkillTargetInfo> Create(int32_t targetInfoType, std::string_view json,
                                                 int32_t rowId);
};
