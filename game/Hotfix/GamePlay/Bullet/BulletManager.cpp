/*
 * Hands out hidden bullets by id, taking a pooled one first and otherwise instantiating the row's
 * prefab, which is loaded once per path and kept. Recycle files a bullet under the id CreateBullet
 * stamped on it, so that field must not change in between. Destroy lets go of both the pool and
 * the prefabs.
 */
#include "game/Hotfix/GamePlay/Bullet/BulletManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "game/Hotfix/GameDocument/Table/BulletTable.h"
#include "game/Hotfix/GamePlay/Bullet/BulletController.h"

BulletController* BulletManager::CreateBullet(int32_t bulletId) {
  // Pooled bullets may have gone with their scene; those entries read null and are skipped.
  while (mBulletCache.ContainsItem(bulletId)) {
    // The loop relies on GetItem taking the entry out; a dead handle left in place would be met
    // again on each pass.
    if (BulletController* bullet = mBulletCache.GetItem(bulletId).Get()) {
      return bullet;
    }
  }
  auto row = BulletTable::instance().GetEntry(bulletId);
  if (row == nullptr) {
    Engine::Log::ErrorF("bullet {}: no row in the Bullet table", bulletId);
    return nullptr;
  }
  // Bullet row: PathFileName, the asset path of the bullet prefab.
  auto found = mPrefabs.find(row->pathFileName);
  std::shared_ptr<const Engine::Prefab> prefab;
  if (found != mPrefabs.end()) {
    prefab = found->second;
  } else {
    prefab = Engine::Prefab::Load(row->pathFileName);
    // A failed load is not stored, so the next request for this path tries again.
    if (prefab == nullptr) {
      return nullptr;
    }
    mPrefabs.emplace(row->pathFileName, prefab);
  }
  Engine::GameObject* object = Engine::Instantiate(*prefab);
  if (object == nullptr) {
    return nullptr;
  }
  auto* bullet = object->GetComponent<BulletController>();
  if (bullet == nullptr) {
    Engine::Log::ErrorF("bullet {} ({}): the prefab has no BulletController; add one to its root", bulletId,
                        row->pathFileName);
    Engine::GameObject::Destroy(object);
    return nullptr;
  }
  bullet->SetActive(false);
  // Only a new instance is stamped and initialized; a pooled one returned above keeps its id and
  // skips Initialize.
  bullet->id = bulletId;
  bullet->Initialize();
  return bullet;
}

void BulletManager::Recycle(BulletController* bullet) {
  // A bullet already being destroyed is kept out, since its pooled handle would soon read null.
  if (bullet == nullptr || bullet->IsDestroying()) {
    return;
  }
  bullet->gameObject().SetActive(false);
  mBulletCache.RecycleItem(bullet->id, Engine::Handle<BulletController>(bullet));
}

void BulletManager::Destroy() {
  mBulletCache.ClearItem();
  mPrefabs.clear();
}

size_t BulletManager::PooledCount(int32_t bulletId) const {
  return static_cast<size_t>(mBulletCache.GetItemCount(bulletId));
}
