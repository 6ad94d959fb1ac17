/*
 * Steers a summoned minion in one pass per check. A target comes first from the hero, then from
 * the nearest enemy the scene offers, and Engage either strikes it or steps toward it. A check
 * that ends without a target sends the minion to the cell behind the hero. The move and attack
 * intervals kept in the minion's data decide whether a step or blow may happen at all.
 */
#include "game/Hotfix/GamePlay/Ai/MinionAi.h"

#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/SceneInfo.h"

// A failed cast leaves both minion pointers null, and OnAiCheck then does nothing.
void MinionAi::OnAwake() {
  minion = dynamic_cast<Minion*>(mActor);
  minionData = minion != nullptr ? minion->minionData : nullptr;
  hero = minion != nullptr && minion->gameMode != nullptr ? minion->gameMode->GetHero() : nullptr;
  heroData = hero != nullptr ? hero->heroData : nullptr;
}

void MinionAi::Engage(FightActor* target) {
  // Minion row: AttackDistance.
  if (minion->IsInAttackDistance(target)) {
    if (minionData->CanAttack()) {
      minion->BeginAttack();
    }
    // In range but still waiting for the next blow, the minion holds its cell instead of stepping
    // closer.
    return;
  }
  if (minionData->CanMove() && minion->moveComponent != nullptr) {
    // The interval restarts before the step, without asking whether MoveToward got anywhere.
    minionData->ResetMoveInterval();
    minion->moveComponent->MoveToward(target, true);
  }
}

void MinionAi::StepTo(Vector2Int cell) {
  if (minionData->CanMove() && minion->moveComponent != nullptr) {
    minionData->ResetMoveInterval();
    minion->moveComponent->MoveToward(cell, true);
  }
}

void MinionAi::OnAiCheck() {
  if (minion == nullptr || minionData == nullptr || !minion->IsAlive()) {
    return;
  }
  // The hero is read through the game mode each time: the one seen at wake-up may be gone.
  hero = minion->gameMode != nullptr ? minion->gameMode->GetHero() : nullptr;
  heroData = hero != nullptr ? hero->heroData : nullptr;
  // Only an empty target is filled, so a minion already fighting keeps its own enemy.
  if (minion->GetTarget() == nullptr && hero != nullptr && hero->GetTarget() != nullptr) {
    minion->SetTargetActor(hero->GetTarget());
  }
  // Runs after the adoption, so a target just taken from the hero goes through it too.
  minion->CheckClearTarget();
  if (FightActor* target = minion->GetTarget()) {
    // Minion row: ChaseDistance.
    if (!minion->IsInChaseDistance(target)) {
      // The search for a nearest enemy is skipped in this check; the minion turns back to the hero
      // first.
      minion->SetTargetActor(nullptr);
    } else {
      Engage(target);
    }
  } else if (minion->gameScene != nullptr) {
    if (Monster* nearest = minion->gameScene->GetNearestEnemyTarget(minion, false)) {
      minion->SetTargetActor(nearest);
      Engage(nearest);
    }
  }
  // Asked again because the steps above may have set or dropped the target.
  if (minion->GetTarget() != nullptr || heroData == nullptr) {
    return;
  }
  // The follow cell: one step behind the hero, whether or not it can be stood on.
  const Vector2Int follow =
      SceneInfo::GetNextPosition(heroData->gridPosition.x, heroData->gridPosition.y,
                                 SceneInfo::GetOppositeDirection(heroData->direction), 1);
  if (minionData->gridPosition != follow) {
    StepTo(follow);
  }
}
