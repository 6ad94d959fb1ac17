/*
 * Runs a summoned minion from its shared record, from model loading to recycling. When the death
 * animation ends, a minion with a model fades out first and is recycled on the fade-out parameter;
 * one without a model is recycled at once. Recycling goes through the hero when there is one, so
 * that the hero's list drops the minion too.
 */
#include "game/Hotfix/GamePlay/Actor/Minion.h"

#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/Actor/Hero.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"

namespace {
FightActor::AiFactory& MinionAiFactory() {
  static FightActor::AiFactory factory;
  return factory;
}
} // namespace

void Minion::SetAiFactory(AiFactory factory) {
  MinionAiFactory() = std::move(factory);
}

void Minion::SetData(std::shared_ptr<MinionData> data) {
  // Taken before the move below, which empties data.
  minionData = data.get();
  SetFightData(std::move(data), CampType::Friend);
}

void Minion::OnAwake() {
  AwakeFighter(MinionAiFactory());
  if (MinionAiFactory()) {
    // AwakeFighter puts the AI first in the list, so the factory must be installed before the
    // minion awakes.
    minionAi = GetComponentList().front().get();
  }
}

void Minion::OnStart() {
  Actor::OnStart();
  if (minionData->minionTableEntry != nullptr) {
    // Minion row: ModelId.
    modelComponent->LoadModel(minionData->minionTableEntry->modelId);
  }
  modelComponent->UpdatePosition();
  UpdateAnimationState();
}

void Minion::OnDestroy() {
  minionAi = nullptr;
  FightActor::OnDestroy();
}

void Minion::OnUpdate() {
  FightActor::OnUpdate();
  minionData->Update();
}

void Minion::RecycleSelf() {
  Hero* hero = gameMode != nullptr ? gameMode->GetHero() : nullptr;
  if (hero != nullptr) {
    // The hero unlinks the minion and then passes it to the game mode; calling the mode directly
    // here would leave a handle in the hero's list.
    hero->RecycleMinion(this);
  } else if (gameMode != nullptr) {
    gameMode->RecycleMinion(this);
  }
}

void Minion::OnAnimationEnd(const std::string& parameter) {
  if (parameter == DieEndString) {
    if (ModelController* model = modelComponent != nullptr ? modelComponent->GetModelController() : nullptr) {
      model->FadeOutRecycle();
    } else {
      // Both pointers are copied first, so no member of this minion is read after it has been
      // recycled.
      MinionData* data = minionData;
      GameStateInterface* state = gameState;
      RecycleSelf();
      if (state != nullptr) {
        state->CheckRemoveMinionData(data);
      }
    }
  } else if (parameter == FadeOutString) {
    // Listeners are told before recycling, while the minion is still in place.
    OnDeadEvent.Invoke(this);
    RecycleSelf();
  } else {
    FightActor::OnAnimationEnd(parameter);
  }
}

void Minion::EndAttack() {
  minionData->ResetAttackInterval();
  if (minionData->minionTableEntry == nullptr) {
    return;
  }
  // Minion row: BulletId; negative for melee.
  DeliverBlow(minionData->minionTableEntry->bulletId);
}

void Minion::OnReceiveResult(BattleMessage* battleMessage, ResultMessage* resultMessage) {
  FightActor* sender = battleMessage != nullptr ? battleMessage->GetSender() : nullptr;
  // Turns on the latest enemy that hit it, even if it already had a target. A missing sender is no
  // enemy at actor level, so the old target stays.
  if (IsEnemy(sender)) {
    SetTargetActor(sender);
  }
  FightActor::OnReceiveResult(battleMessage, resultMessage);
}

void Minion::OnPlayHitSound() {
  GamePlayPresentation::PlaySound("etfx_target_hit");
}
