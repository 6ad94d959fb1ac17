#include "game/Hotfix/GamePlay/Bullet/BulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Hotfix/GameDocument/Table/BulletTable.h"
#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Actor/GamePlayPresentation.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/BattleMessage/EngineTools.h"
#include "game/Hotfix/GamePlay/Bullet/BulletManager.h"
#include "game/Hotfix/GamePlay/Bullet/BulletTarget.h"
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// |a − b| < max(1e-6 × max(|a|, |b|, 1), 8 × the smallest positive float): the bullet's own tests
// of "about 1" (arrival) and "about −1" (unlimited life).
bool About(float value, float reference) {
  const float scale = std::max({std::fabs(value), std::fabs(reference), 1.0F});
  return std::fabs(value - reference) <
         std::max(1e-6F * scale, 8.0F * std::numeric_limits<float>::denorm_min());
}
} // namespace

BulletController::~BulletController() {
  ReleaseTargets();
  BattleMessage::Recycle(battleMessage);
  battleMessage = nullptr;
}

FightActor* BulletController::GetSender() const {
  return senderActor.As<FightActor>();
}

void BulletController::Initialize() {
  mBulletTableEntry = BulletTable::instance().GetEntry(id);
}

void BulletController::SetActive(bool active) {
  mActive = active;
  gameObject().SetActive(active);
}

void BulletController::SetPosition(const Engine::Vector3& position) {
  transform().SetPosition(position);
}

Engine::Vector3 BulletController::GetPosition() const {
  return transform().Position();
}

void BulletController::Reset() {
  mLifeTime = 0.0F;
  mMoveTime = 0.0F;
}

void BulletController::AddBulletTarget(FightActor* targetFightActor) {
  if (targetFightActor == nullptr) {
    return;
  }
  BulletTarget* target = BulletTarget::CreateBulletTarget();
  target->targetFightActor = GridActorHandle(targetFightActor);
  target->Initialize();
  target->Update();
  bulletTargetList.push_back(target);
}

void BulletController::AddBulletTarget(const std::vector<FightActor*>* targetFightActorList) {
  if (targetFightActorList == nullptr) {
    return;
  }
  for (FightActor* target : *targetFightActorList) {
    AddBulletTarget(target);
  }
}

float BulletController::LegTime(const Engine::Vector3& targetPosition) const {
  // Bullet row: Speed, world units per second; about zero arrives at the first update.
  const float speed = mBulletTableEntry != nullptr ? mBulletTableEntry->speed : 0.0F;
  if (EngineTools::IsApproximatelyZero(speed)) {
    return -1.0F;
  }
  return Engine::Vector3::Distance(GetPosition(), targetPosition) / speed;
}

void BulletController::Emit() {
  Reset();
  SetActive(true);
  mSourcePosition = GetPosition();
  if (!bulletTargetList.empty()) {
    bulletTarget = bulletTargetList.front();
    bulletTargetList.erase(bulletTargetList.begin());
    mTotalMoveTime = LegTime(bulletTarget->targetPosition);
    if (mTotalMoveTime < 0.0F) {
      SetPosition(bulletTargetList.empty() ? bulletTarget->targetPosition
                                           : bulletTargetList.back()->targetPosition);
    }
    Engine::Vector3 d = bulletTarget->targetPosition - mSourcePosition;
    const float length = d.Length();
    d = length > 0.00001F ? d / length : Engine::Vector3{};
    if (d.x * d.x + d.y * d.y >= 1e-10F) {
      // The bullet's sprite points along +x.
      transform().SetRotation(std::atan2(d.y, d.x) * 180.0F / 3.14159265F);
    }
  }
  if (mBulletTableEntry != nullptr) {
    // Bullet row: FireSoundId, the Sound key played as it leaves.
    GamePlayPresentation::PlaySound(mBulletTableEntry->fireSoundId);
  }
}

void BulletController::Update() {
  if (!mActive || mBulletTableEntry == nullptr) {
    return;
  }
  const float delta = Engine::Time::DeltaTime();
  // Bullet row: LifeTime, seconds; −1 is unlimited.
  const float lifeTime = mBulletTableEntry->lifeTime;
  if (!About(lifeTime, -1.0F)) {
    mLifeTime += delta;
    if (mLifeTime >= lifeTime) {
      PlayBurstAndStop();
      return;
    }
  }
  if (bulletTarget == nullptr) {
    return;
  }
  mMoveTime += delta;
  const float t = mMoveTime >= mTotalMoveTime ? 1.0F : mMoveTime / mTotalMoveTime;
  bulletTarget->Update();
  // Bullet row: TrackType, 0 to one target, 1 through all targets in turn; others do not move.
  const int32_t trackType = mBulletTableEntry->trackType;
  if (trackType != 0 && trackType != 1) {
    return;
  }
  SetPosition(mSourcePosition + (bulletTarget->targetPosition - mSourcePosition) * std::max(t, 0.0F));
  if (!About(t, 1.0F)) {
    return;
  }
  if (trackType == 1 && !bulletTargetList.empty()) {
    Deliver(true);
    PlayBurstEffect();
    bulletTarget->Recycle();
    bulletTarget = bulletTargetList.front();
    bulletTargetList.erase(bulletTargetList.begin());
    bulletTarget->Update();
    mMoveTime = 0.0F;
    mSourcePosition = GetPosition();
    mTotalMoveTime = LegTime(bulletTarget->targetPosition);
    return;
  }
  Deliver(false);
  PlayBurstAndStop();
}

void BulletController::Deliver(bool moreTargets) {
  FightActor* target = bulletTarget != nullptr ? bulletTarget->GetTarget() : nullptr;
  if (target == nullptr || battleMessage == nullptr) {
    return;
  }
  // Every target gets a message of the same content: a copy while more targets follow, the
  // original at the last one (the receiver's resolution returns what it gets to the pool).
  BattleMessage* message = battleMessage;
  if (moreTargets) {
    message = battleMessage->Clone();
  } else {
    battleMessage = nullptr;
  }
  if (!target->OnReceiveBattleMessage(message)) {
    BattleMessage::Recycle(message);
  }
}

void BulletController::PlayBurstEffect() {
  if (mBulletTableEntry != nullptr) {
    // Bullet row: BurstEffectId, the Effect id shown where it bursts.
    GamePlayPresentation::PlayEffectById(mBulletTableEntry->burstEffectId, GetPosition());
  }
}

void BulletController::PlayBurstAndStop() {
  if (!mActive) {
    return;
  }
  PlayBurstEffect();
  mActive = false;
  gameObject().SetActive(false);
  Recycle();
}

void BulletController::Stop() {
  mActive = false;
  gameObject().SetActive(false);
  Recycle();
}

void BulletController::ReleaseTargets() {
  if (bulletTarget != nullptr) {
    bulletTarget->Recycle();
    bulletTarget = nullptr;
  }
  for (BulletTarget* target : bulletTargetList) {
    target->Recycle();
  }
  bulletTargetList.clear();
}

void BulletController::Recycle() {
  FightActor* sender = GetSender();
  senderActor = GridActorHandle();
  ReleaseTargets();
  // A message that was never handed over goes back to its pool.
  BattleMessage::Recycle(battleMessage);
  battleMessage = nullptr;
  if (sender != nullptr && sender->bulletComponent != nullptr) {
    sender->bulletComponent->RecycleBullet(this);
  } else {
    // Its shooter is gone: the bullet still goes back to the pool rather than being lost.
    BulletManager::Instance().Recycle(this);
  }
}
