#pragma once

// What a skill brings, read from the Skill table's Content JSON (keys are the field names).
class SkillContent {
public:
  virtual ~SkillContent() = default;
};
