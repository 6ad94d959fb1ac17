#pragma once
#include <cstdint>

// What a skill trigger checks once its event came (the SkillTrigger table's ConditionType).
enum class SkillTriggerConditionType : int32_t {
  None = -1,
  Rate = 0,               // a chance test with the parameter
  SelfLifeGreatEqual = 1, // Life ≥ MaxLife × parameter
  SelfLifeLessEqual = 2,  // Life ≤ MaxLife × parameter
  SelfHasBuff = 3,        // the owner bears the buff named by the parameter
};
