#pragma once
#include "game/Hotfix/GamePlay/Ai/PeriodicAi.h"

class Guard;
class GuardData;

// Makes a guard strike the nearest monster within its reach; it never moves and keeps no target
// from one check to the next.
class GuardAi : public PeriodicAi {
public:
  Guard* guard = nullptr;
  GuardData* guardData = nullptr;

  void OnAwake() override;
  void OnAiCheck() override;
};
