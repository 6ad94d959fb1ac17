#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class AutoplayHand;
class Hero;
class Skill;
class SkillTableEntry;

// How the autoplayer uses its skills, as a player who has learned them does. The battle screen
// has fewer skill buttons than there are active skills, so on the skill screen the player puts
// in use the learned active skills it wants under its thumbs: every one while they fit, else
// first those the automatic fight never casts by itself (it casts the lightning, the flames, the
// meteors, the summon and the shield whenever they help), then the automatic fight's own in the
// list's order. In a fight it presses a skill's button when the skill fits: the hero stands
// ready, the skill is not cooling down, the magic suffices and its use is at hand (a heal for
// a hurt hero or skeleton, poison for an unpoisoned foe in range that is worth it, the push
// for foes at the hero's side, the hiding for a hero in trouble, the judgement for a foe that
// would take many blows). A foe the automatic fight leaves alone though it is in range gets the
// attack button.
class AutoplayCaster {
public:
  // A change of one skill's in-use switch the player wants.
  struct Switch {
    int32_t skillId = 0;
    bool inUse = false;
  };

  // The first skill, in the skill list's order, whose switch differs from the player's plan.
  static std::optional<Switch> NextSwitch();
  // One look at the fight while the hand is free and no other screen is open: queues a tap on
  // the button of the first shown skill that fits. Whether it tapped.
  bool Step(AutoplayHand& hand);
  // "skillPresses" (by skill id), "attackPresses" and "skillButtons" (the skills on the
  // buttons, in order).
  void AddToSummary(nlohmann::json& summary) const;

private:
  static bool Fits(Hero& hero, Skill& skill, const SkillTableEntry& row);

  std::map<int32_t, int64_t> mPresses; // taps on skill buttons, by skill id
  int64_t mAttackPresses = 0;          // taps on the attack button
};
