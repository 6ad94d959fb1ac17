/*
 * Runs a guard from its shared record. SetData must come before start, update and attack, which
 * read guardData unchecked; a finished attack sends its blow through the inherited DeliverBlow.
 */
#include "game/Hotfix/GamePlay/Actor/Guard.h"

#include "game/Hotfix/GamePlay/Component/ModelComponent.h"

namespace {
FightActor::AiFactory& GuardAiFactory() {
  static FightActor::AiFactory factory;
  return factory;
}
} // namespace

void Guard::SetAiFactory(AiFactory factory) {
  GuardAiFactory() = std::move(factory);
}

void Guard::SetData(std::shared_ptr<GuardData> data) {
  guardData = data.get();
  SetFightData(std::move(data), CampType::Neutral);
}

void Guard::OnAwake() {
  AwakeFighter(GuardAiFactory());
  if (GuardAiFactory()) {
    // AwakeFighter puts the factory's component first, so front() is the AI; without a factory
    // guardAi stays null.
    guardAi = GetComponentList().front().get();
  }
}

void Guard::OnStart() {
  Actor::OnStart();
  if (guardData->guardTableEntry != nullptr) {
    // Guard row: ModelId.
    modelComponent->LoadModel(guardData->guardTableEntry->modelId);
  }
  SetGridPosition(guardData->gridPosition, true);
  UpdateAnimationState();
}

void Guard::OnDestroy() {
  guardAi = nullptr;
  FightActor::OnDestroy();
}

void Guard::OnUpdate() {
  FightActor::OnUpdate();
  guardData->Update();
}

void Guard::EndAttack() {
  // Reset before the row check, so a guard without a row also starts a new interval.
  guardData->ResetAttackInterval();
  if (guardData->guardTableEntry == nullptr) {
    return;
  }
  // Guard row: BulletId; negative for melee.
  DeliverBlow(guardData->guardTableEntry->bulletId);
}
