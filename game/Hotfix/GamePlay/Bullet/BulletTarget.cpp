/*
 * Lends out bullet targets from one shared free list. CreateBulletTarget releases ownership to the
 * caller, and Recycle takes it back. Initialize looks up the model once; Update then copies its
 * position, so the last one stays usable after the model is gone.
 */
#include "game/Hotfix/GamePlay/Bullet/BulletTarget.h"

#include "game/Hotfix/GamePlay/Actor/FightActor.h"
#include "game/Hotfix/GamePlay/Component/ModelComponent.h"

VexListItemCache<std::unique_ptr<BulletTarget>>& BulletTarget::bulletTargetCache() {
  static VexListItemCache<std::unique_ptr<BulletTarget>> cache;
  return cache;
}

BulletTarget* BulletTarget::CreateBulletTarget() {
  std::unique_ptr<BulletTarget> target = bulletTargetCache().GetItem();
  if (target == nullptr) {
    target = std::make_unique<BulletTarget>();
  }
  target->mInCache = false;
  return target.release();
}

void BulletTarget::Recycle(BulletTarget* bulletTarget) {
  // A second recycle would wrap the same pointer in another unique_ptr and free it twice.
  if (bulletTarget == nullptr || bulletTarget->mInCache) {
    return;
  }
  bulletTarget->mInCache = true;
  bulletTargetCache().RecycleItem(std::unique_ptr<BulletTarget>(bulletTarget));
}

void BulletTarget::Initialize() {
  FightActor* actor = GetTarget();
  if (actor != nullptr && actor->modelComponent != nullptr) {
    targetTransform = actor->modelComponent->GetModelObject();
  }
}

void BulletTarget::Update() {
  if (const Engine::GameObject* model = targetTransform.Get()) {
    targetPosition = model->transform().Position();
  }
}

void BulletTarget::Recycle() {
  // Cleared here because CreateBulletTarget resets only mInCache on a reused object.
  targetFightActor = GridActorHandle();
  targetTransform = nullptr;
  targetPosition = {0.0F, 0.0F, 0.0F};
  Recycle(this);
}
