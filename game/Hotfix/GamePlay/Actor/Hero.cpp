/*
 * Drives the hero's attacks, skills, door travel and minion list. An attack or cast begins only
 * from Idle by setting a state animation, and its effect comes in the matching End method, which
 * resolves the target or skill again. Each grid move is compared with the remembered door state,
 * so warnings and transfers fire on entering an area and not on every cell inside it. Minions are
 * held as handles without ownership, and the game mode does the recycling. SetData must precede
 * start, since heroData is mostly read unchecked.
 */
#include "game/Hotfix/GamePlay/Actor/Hero.h"

#include "game/Hotfix/GameDocument/Table/PropertyItemTable.h"
#include "game/Hotfix/GamePlay/Actor/GameModeInterface.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/Actor/GameSceneInterface.h"
#include "game/Hotfix/GamePlay/Actor/GameStateInterface.h"
#include "game/Hotfix/GamePlay/Actor/Minion.h"
#include "game/Hotfix/GamePlay/Actor/Monster.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/Component/BuffComponent.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"
#include "game/Hotfix/GamePlay/Component/MoveComponent.h"
#include "game/Hotfix/GamePlay/Component/SkillComponent.h"
#include "game/Hotfix/GamePlay/SceneConfig/Info/DoorInfo.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"

#include <algorithm>

namespace {
FightActor::AiFactory& HeroAiFactory() {
  static FightActor::AiFactory factory;
  return factory;
}
} // namespace

void Hero::SetAiFactory(AiFactory factory) {
  HeroAiFactory() = std::move(factory);
}

void Hero::SetData(std::shared_ptr<HeroData> data) {
  heroData = data.get();
  SetFightData(std::move(data), CampType::Friend);
}

void Hero::OnAwake() {
  AwakeFighter(HeroAiFactory());
  if (HeroAiFactory()) {
    heroAi = GetComponentList().front().get();
  }
}

void Hero::OnStart() {
  Actor::OnStart();
  modelComponent->LoadModel(GameDefine::heroModelId);
  modelComponent->UpdatePosition();
  SetMoveMode(true);
  UpdateAnimationState();
}

void Hero::OnDestroy() {
  // Walks backwards because RecycleMinion erases the entry from this same list: with three minions
  // i runs 2, 1, 0, and each erase shifts only slots already visited. The test i-- > 0 also ends
  // cleanly on an empty list, where an unsigned i >= 0 would never fail.
  for (size_t i = minionList.size(); i-- > 0;) {
    if (auto* minion = minionList[i].As<Minion>()) {
      RecycleMinion(minion);
    }
  }
  minionList.clear();
  heroAi = nullptr;
  FightActor::OnDestroy();
}

void Hero::OnUpdate() {
  FightActor::OnUpdate();
  if (heroData != nullptr) {
    heroData->Update();
  }
}

void Hero::OnPositionChanged(Vector2Int gridPosition) {
  Actor::OnPositionChanged(gridPosition);
  if (gameScene == nullptr) {
    return;
  }
  const DoorInfo* nearDoor = gameScene->GetNearDoor(gridPosition, DoorWarningDistance);
  const int32_t nearDoorId = nearDoor != nullptr ? nearDoor->id : -1;
  // Warns once per approach. Going from no door to door 3 warns, further steps near 3 stay quiet,
  // and moving near door 5 warns again. Leaving stores -1, so coming back to 3 warns anew.
  if (nearDoorId != mNearDoorId && nearDoor != nullptr && gameMode != nullptr) {
    gameMode->OnHeroNearDoor(nearDoor->targetSceneId);
  }
  mNearDoorId = nearDoorId;
  const DoorInfo* door = gameScene->IsInDoorArea(gridPosition);
  const bool wasInDoorArea = mIsInDoorArea;
  mIsInDoorArea = door != nullptr;
  // Only stepping into a door counts: standing on one (after arriving through it) does not.
  if (!wasInDoorArea && door != nullptr && gameMode != nullptr) {
    gameMode->Transfer(door->targetSceneId, door->targetDoorId);
  }
}

void Hero::BeginAttack() {
  lastActionId = 0;
  if (heroData->actorState != ActorState::Idle) {
    return;
  }
  // Runs before the null test, so a target dropped here can be replaced within the same call.
  CheckClearTarget();
  if (GetTarget() == nullptr) {
    SelectNearestMonster(false);
  }
  FightActor* target = GetTarget();
  if (target == nullptr) {
    if (gameState != nullptr) {
      gameState->ShowLocalizationText("NoEmemyAround");
    }
    return;
  }
  LookAtTarget(target);
  SetStateAnimation(ActorState::Attack);
}

void Hero::EndAttack() {
  // Time has passed since BeginAttack, so the target is looked up again. The check comes before
  // the message is created, so an attack without a target leaves no message to hand back.
  FightActor* target = GetTarget();
  if (target == nullptr) {
    return;
  }
  BattleMessage* message = CreateAttackMessage();
  OnBeforeSendBattleMessage(message);
  bulletComponent->EmitBullet(AttackBulletId, target, message);
}

void Hero::BeginCastSkill(int32_t skillId) {
  if (heroData->actorState != ActorState::Idle) {
    return;
  }
  lastActionId = skillId;
  SetStateAnimation(ActorState::Skill);
}

void Hero::EndCastSkill() {
  if (skillComponent != nullptr) {
    skillComponent->CastSkill(lastActionId);
  }
}

void Hero::OnPlayHitSound() {
  GamePlayPresentation::PlaySound("etfx_target_hit");
}

void Hero::OnDie() {
  SetStateAnimation(ActorState::Die);
  if (gameMode != nullptr) {
    gameMode->OnHeroDied(this);
  }
  for (size_t i = 0; i < minionList.size(); ++i) {
    if (auto* minion = minionList[i].As<Minion>()) {
      minion->OnDie();
    }
  }
  OnPlayDieSound();
}

void Hero::OnPlayDieSound() {
  GamePlayPresentation::PlaySound("sfx_dmg1_male");
}

void Hero::SetMoveMode(bool moveMode) {
  heroData->moveMode = moveMode;
  if (moveComponent != nullptr) {
    moveComponent->moveTime = moveMode ? 0.25F : 0.5F;
  }
}

void Hero::RecalculateProperty() {
  // The record is updated first, so the buff component reacts to the new values and not the old
  // ones.
  heroData->UpdateData();
  if (buffComponent != nullptr) {
    buffComponent->OnRecalculateProperty();
  }
}

void Hero::SelectNearestMonster(bool ignoreDistance) {
  if (gameScene == nullptr) {
    return;
  }
  Monster* monster = gameScene->GetNearestEnemyTarget(this, ignoreDistance);
  // The attack distance is checked even when ignoreDistance is true. A monster out of reach
  // changes neither the target nor the focus marker.
  if (monster != nullptr && IsInAttackDistance(monster)) {
    SetTargetActor(monster);
    gameScene->SetFocusTarget(monster);
  }
}

int32_t Hero::GetMinionCount() const {
  // Counts only the handles that test true, so the result can be smaller than minionList.size().
  return static_cast<int32_t>(std::count_if(minionList.begin(), minionList.end(),
                                            [](const GridActorHandle& h) { return static_cast<bool>(h); }));
}

bool Hero::CheckAddMinion(Minion* minion) {
  if (minion == nullptr) {
    return false;
  }
  for (const GridActorHandle& handle : minionList) {
    // Keeps each minion in the list at most once, which is why RemoveMinion can stop at the first
    // match.
    if (handle.RefersTo(minion)) {
      return false;
    }
  }
  minionList.emplace_back(minion);
  return true;
}

bool Hero::RemoveMinion(Minion* minion) {
  if (minion == nullptr) {
    return false;
  }
  auto found = std::find_if(minionList.begin(), minionList.end(),
                            [minion](const GridActorHandle& h) { return h.RefersTo(minion); });
  if (found == minionList.end()) {
    return false;
  }
  minionList.erase(found);
  return true;
}

void Hero::RecycleMinion(Minion* minion) {
  // Unlinked before the game mode takes the minion back, so the list no longer refers to it during
  // recycling.
  RemoveMinion(minion);
  if (gameMode != nullptr && minion != nullptr) {
    gameMode->RecycleMinion(minion);
  }
}
