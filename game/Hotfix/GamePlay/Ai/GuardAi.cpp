#include "game/Hotfix/GamePlay/Ai/GuardAi.h"

#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/Guard.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"

namespace {
// Guard row: AttackDistance, in cells (inclusive), by the Chebyshev distance between the two cells.
bool IsInReach(const Guard& guard, const FightActor& target) {
  return guard.guardData->IsInAttackDistance(
      guard.guardData->DistanceTo(target.GetActorData()->gridPosition));
}
} // namespace

void GuardAi::OnAwake() {
  guard = dynamic_cast<Guard*>(mActor);
  guardData = guard != nullptr ? guard->guardData : nullptr;
}

void GuardAi::OnAiCheck() {
  if (guard == nullptr || guardData == nullptr) {
    return;
  }
  // A guard has no chase distance, so its target never survives this.
  guard->CheckClearTarget();
  if (FightActor* target = guard->GetTarget()) {
    if (!IsInReach(*guard, *target)) {
      guard->SetTargetActor(nullptr);
      return;
    }
  } else {
    // Guard row: ViewDistance limits the search.
    Monster* nearest =
        guard->gameScene != nullptr ? guard->gameScene->GetNearestEnemyTarget(guard, false) : nullptr;
    if (nearest == nullptr || !IsInReach(*guard, *nearest)) {
      return;
    }
    guard->SetTargetActor(nearest);
  }
  if (guardData->CanAttack()) {
    guard->BeginAttack();
  }
}
