/*
 * Launches bullets for a fighter and tracks them by handle. Both EmitBullet overloads end in
 * Launch, which fills in sender, message, targets and position before calling Emit. The battle
 * message is handed over with the call: it goes to the bullet or, when nothing is launched, back
 * to its pool, so the caller must not recycle it.
 */
#include "game/Hotfix/GamePlay/Component/BulletComponent.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/BattleMessage/BattleMessage.h"
#include "game/Hotfix/GamePlay/Bullet/BulletController.h"
#include "game/Hotfix/GamePlay/Bullet/BulletManager.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"

#include <algorithm>

void BulletComponent::OnAwake() {
  mFightActor = dynamic_cast<FightActor*>(mActor);
}

BulletController* BulletComponent::Launch(int32_t bulletId, BattleMessage* battleMessage, bool fromFirePoint,
                                          FightActor* target, const std::vector<FightActor*>* targets) {
  BulletController* bullet = BulletManager::Instance().CreateBullet(bulletId);
  if (bullet == nullptr) {
    BattleMessage::Recycle(battleMessage);
    return nullptr;
  }
  bullet->senderActor = GridActorHandle(mFightActor);
  bullet->battleMessage = battleMessage;
  // A single target takes precedence; the list is used only without one.
  if (target != nullptr) {
    bullet->AddBulletTarget(target);
  } else {
    bullet->AddBulletTarget(targets);
  }
  ModelComponent* model = mActor->modelComponent;
  if (model != nullptr) {
    bullet->SetPosition(fromFirePoint ? model->GetFirePointPosition() : model->GetPosition());
  }
  bullet->Emit();
  AddBullet(bullet);
  return bullet;
}

BulletController* BulletComponent::EmitBullet(int32_t bulletId, FightActor* targetFightActor,
                                              BattleMessage* battleMessage) {
  if (targetFightActor == nullptr) {
    BattleMessage::Recycle(battleMessage);
    return nullptr;
  }
  // A bullet for one target starts at the model's fire point.
  return Launch(bulletId, battleMessage, true, targetFightActor, nullptr);
}

BulletController* BulletComponent::EmitBullet(int32_t bulletId,
                                              const std::vector<FightActor*>* targetFightActorList,
                                              BattleMessage* battleMessage) {
  if (targetFightActorList == nullptr) {
    BattleMessage::Recycle(battleMessage);
    return nullptr;
  }
  // A bullet for a list starts at the model's position. Only a null list is refused; an empty one
  // still launches.
  return Launch(bulletId, battleMessage, false, nullptr, targetFightActorList);
}

void BulletComponent::AddBullet(BulletController* bullet) {
  if (bullet == nullptr) {
    return;
  }
  for (const auto& handle : mBulletControllerList) {
    // Keeps a bullet from being listed twice.
    if (handle.Get() == bullet) {
      return;
    }
  }
  mBulletControllerList.emplace_back(bullet);
}

void BulletComponent::RemoveBullet(BulletController* bullet) {
  // Handles whose bullet is gone are swept out along the way.
  std::erase_if(mBulletControllerList, [bullet](const Engine::Handle<BulletController>& handle) {
    return handle.Get() == bullet || handle.Get() == nullptr;
  });
}

void BulletComponent::RecycleBullet(BulletController* bullet) {
  // Taken off the list before pooling, so StopAll cannot stop this bullet after it has been handed
  // out again.
  RemoveBullet(bullet);
  BulletManager::Instance().Recycle(bullet);
}

void BulletComponent::StopAll() {
  // Stop shortens the list during the loop, hence the backward walk and the repeated bounds check.
  for (size_t i = mBulletControllerList.size(); i-- > 0;) {
    if (i >= mBulletControllerList.size()) {
      continue;
    }
    if (BulletController* bullet = mBulletControllerList[i].Get()) {
      // Stop recycles it through this component, which takes it off the list.
      bullet->Stop();
    }
  }
  // Drops what is left, such as handles that read null.
  mBulletControllerList.clear();
}
