#pragma once
#include "engine/core/Handle.h"
#include "game/Package/Pool/VexIntObjectListCache.h"
#include "game/Package/Utility/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Prefab;
}
class BulletController;

// The process-wide pool of inactive bullets, keyed by bullet id.
class BulletManager : public Singleton<BulletManager> {
public:
  BulletManager() = default;

  // A hidden bullet of that id: the most recently pooled one, or a new instance of the row's asset.
  // Null without a row, an asset or a BulletController on it.
  BulletController* CreateBullet(int32_t bulletId);
  // Hides the bullet and pools it under its id.
  void Recycle(BulletController* bullet);
  // Empties the pool, destroying the pooled objects.
  void Destroy();
  size_t PooledCount(int32_t bulletId) const;

private:
  VexIntObjectListCache<Engine::Handle<BulletController>> mBulletCache;
  std::map<std::string, std::shared_ptr<const Engine::Prefab>> mPrefabs; // loaded bullet assets by path
};
