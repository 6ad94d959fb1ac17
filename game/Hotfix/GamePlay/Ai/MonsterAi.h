#pragma once
#include "game/Hotfix/GamePlay/Ai/PeriodicAi.h"

class Monster;
class MonsterData;

// Makes a monster pick the nearest hero or minion it can see, chase it and strike it.
class MonsterAi : public PeriodicAi {
public:
  Monster* monster = nullptr;
  MonsterData* monsterData = nullptr;

  void OnAwake() override;
  void OnAiCheck() override;

private:
  void StepToward(const class FightActor* target);
};
