#pragma once
#include "game/Hotfix/GamePlay/Ai/PeriodicAi.h"
#include "game/Hotfix/GamePlay/SceneConfig/Vector2Int.h"

class FightActor;
class Hero;
class HeroData;
class Minion;
class MinionData;

// Makes a summoned minion fight the hero's enemies and otherwise follow the hero.
class MinionAi : public PeriodicAi {
public:
  Minion* minion = nullptr;
  MinionData* minionData = nullptr;
  Hero* hero = nullptr; // the game mode's hero when the minion woke
  HeroData* heroData = nullptr;

  void OnAwake() override;
  void OnAiCheck() override;

private:
  void Engage(FightActor* target);
  void StepTo(Vector2Int cell);
};
