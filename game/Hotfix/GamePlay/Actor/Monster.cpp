/*
 * Runs a scene monster from its shared record. A result message gives it a target if it has none,
 * and an ended attack sends a blow through DeliverBlow. Dying has two stages: OnDie removes the
 * record from the scene data and informs the game mode at once, while the actor itself stays until
 * its death animation and fade-out have ended. SetData must come before start, which reads
 * monsterData unchecked.
 */
#include "game/Hotfix/GamePlay/Actor/Monster.h"

#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneDataInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Model/ModelController.h"

namespace {
FightActor::AiFactory& MonsterAiFactory() {
  static FightActor::AiFactory factory;
  return factory;
}
} // namespace

void Monster::SetAiFactory(AiFactory factory) {
  MonsterAiFactory() = std::move(factory);
}

void Monster::SetData(std::shared_ptr<MonsterData> data) {
  monsterData = data.get();
  SetFightData(std::move(data), CampType::Enemy);
}

void Monster::OnAwake() {
  AwakeFighter(MonsterAiFactory());
  if (MonsterAiFactory()) {
    // AwakeFighter puts the factory's component first, so front() is the AI; without a factory the
    // first component is something else and monsterAi stays null.
    monsterAi = GetComponentList().front().get();
  }
}

void Monster::OnStart() {
  Actor::OnStart();
  if (monsterData->monsterTableEntry != nullptr) {
    // Monster row: ModelId, the Model table id of its look.
    modelComponent->LoadModelAsync(monsterData->monsterTableEntry->modelId);
  }
  SetGridPosition(monsterData->gridPosition, true);
  // The same pace as a hero with move mode off; Hero::SetMoveMode uses 0.25 when it is on.
  moveComponent->moveTime = 0.5F;
  UpdateAnimationState();
}

void Monster::OnDestroy() {
  monsterAi = nullptr;
  FightActor::OnDestroy();
}

void Monster::OnUpdate() {
  FightActor::OnUpdate();
  monsterData->Update();
}

void Monster::OnAnimationEnd(const std::string& parameter) {
  if (parameter == DieEndString) {
    if (ModelController* model = modelComponent != nullptr ? modelComponent->GetModelController() : nullptr) {
      // With a model, recycling waits for the fade-out parameter handled below; without one there
      // is nothing to fade, so the scene is asked at once.
      model->FadeOutRecycle();
    } else if (gameScene != nullptr) {
      gameScene->RecycleMonster(this);
    }
  } else if (parameter == FadeOutString) {
    // Invoked before recycling, so listeners receive a monster that is still in place.
    OnDeadEvent.Invoke(this);
    if (gameScene != nullptr) {
      gameScene->RecycleMonster(this);
    }
  } else {
    FightActor::OnAnimationEnd(parameter);
  }
}

void Monster::EndAttack() {
  monsterData->ResetAttackInterval();
  if (monsterData->monsterTableEntry == nullptr) {
    return;
  }
  // Monster row: BulletId, the bullet of its blow; negative for melee.
  DeliverBlow(monsterData->monsterTableEntry->bulletId);
}

void Monster::OnReceiveResult(BattleMessage* battleMessage, ResultMessage* resultMessage) {
  // Only a monster without a target turns on the sender. One already fighting keeps its target,
  // unlike a minion, which switches to each enemy that hits it.
  if (GetTarget() == nullptr && battleMessage != nullptr) {
    SetTargetActor(battleMessage->GetSender());
  }
  FightActor::OnReceiveResult(battleMessage, resultMessage);
}

void Monster::OnPlayHitSound() {
  if (monsterData->monsterTableEntry != nullptr) {
    // Monster row: HitSoundId, the Sound key played when it is hurt.
    GamePlayPresentation::PlaySound(monsterData->monsterTableEntry->hitSoundId);
  }
}

void Monster::OnDie() {
  SetStateAnimation(ActorState::Die);
  if (gameSceneData != nullptr) {
    // OnPlayDieSound below still reads monsterData, so the record has to outlive its removal from
    // the scene data.
    gameSceneData->RemoveMonsterData(monsterData);
  }
  if (gameMode != nullptr) {
    gameMode->OnMonsterDied(this);
  }
  // The Monster rows name a death sound for every monster and the sound room makes them all: a kill
  // is heard.
  OnPlayDieSound();
}

void Monster::OnPlayDieSound() {
  if (monsterData->monsterTableEntry != nullptr) {
    GamePlayPresentation::PlaySound(monsterData->monsterTableEntry->dieSoundId);
  }
}
