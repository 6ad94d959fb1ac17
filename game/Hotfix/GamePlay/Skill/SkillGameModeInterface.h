#pragma once
#include <cstdint>

class FightActor;
class Minion;

// What skills ask of the game mode beyond what the actors ask: summoning a minion and, for casters
// on the monsters' side, the nearest hero or minion. The game mode implements it next to
// GameModeInterface; skills find it on their caster's gameMode.
class SkillGameModeInterface {
public:
  virtual ~SkillGameModeInterface() = default;
  // Builds the minion of the Minion row (kind + level), adds it to play and returns it; null when
  // the row does not exist.
  virtual Minion* CreateMinion(int32_t entryId) = 0;
  // The nearest hero or minion that the monster may target, or null.
  virtual FightActor* GetNearestFriendTarget(FightActor* referenceFightActor) = 0;
};
