#pragma once
#include <cstdint>

class Hero;
class Minion;
class Monster;

// What actors ask of the game mode: travel through doors and the rules of death.
class GameModeInterface {
public:
  virtual ~GameModeInterface() = default;
  virtual void Transfer(int32_t targetSceneId, int32_t targetDoorId) = 0;
  // The hero came close to a door: a warning when the scene behind it opens above the hero's level.
  virtual void OnHeroNearDoor(int32_t /*targetSceneId*/) {}
  virtual void OnHeroDied(Hero* hero) = 0;
  virtual void OnMonsterDied(Monster* monster) = 0;
  virtual void RecycleMinion(Minion* minion) = 0;
  // The player's hero, or null outside play.
  virtual Hero* GetHero() = 0;
};
