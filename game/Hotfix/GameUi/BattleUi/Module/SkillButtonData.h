#pragma once

#include <cstdint>

class SkillItemData;

// One skill button of the battle screen.
class SkillButtonData {
public:
  // The skill module's item at `index`, looked up each time (null when there is none).
  SkillItemData* GetSkillItemData() const;
  // The skill is opened, in use and can be cast (a passive skill works by itself and has nothing
  // to press), so it takes a button.
  bool IsShown() const;

  int32_t index = 0; // the skill's position in the skill module's list
};
