/*
 * Drives a monster through one decision per check: keep or drop the current target, otherwise look
 * for a new one, then strike in range or step closer. The target lives on the monster, so a chase
 * carries over from check to check.
 */
#include "game/Hotfix/GamePlay/Ai/MonsterAi.h"

#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Skill/SkillGameModeInterface.h"

void MonsterAi::OnAwake() {
  monster = dynamic_cast<Monster*>(mActor);
  monsterData = monster != nullptr ? monster->monsterData : nullptr;
}

void MonsterAi::StepToward(const FightActor* target) {
  if (monsterData->CanMove() && monster->moveComponent != nullptr) {
    monsterData->ResetMoveInterval();
    monster->moveComponent->MoveToward(target, true);
  }
}

void MonsterAi::OnAiCheck() {
  if (monster == nullptr || monsterData == nullptr || !monster->IsAlive()) {
    return;
  }
  monster->CheckClearTarget();
  FightActor* target = monster->GetTarget();
  if (target != nullptr) {
    // Monster row: ChaseDistance; a target that got away is dropped where the monster stands.
    if (!monster->IsInChaseDistance(target)) {
      monster->SetTargetActor(nullptr);
      // Looking for another target waits until the next check.
      return;
    }
  } else {
    // A game mode without this interface offers no targets, and the monster stays idle.
    auto* mode = dynamic_cast<SkillGameModeInterface*>(monster->gameMode);
    target = mode != nullptr ? mode->GetNearestFriendTarget(monster) : nullptr;
    if (target == nullptr) {
      return;
    }
    // A new target is struck or approached in this same check, without the chase distance test.
    monster->SetTargetActor(target);
  }
  // Monster row: AttackDistance.
  if (!monster->IsInAttackDistance(target)) {
    StepToward(target);
    return;
  }
  if (monsterData->CanAttack()) {
    monster->BeginAttack();
  }
}
