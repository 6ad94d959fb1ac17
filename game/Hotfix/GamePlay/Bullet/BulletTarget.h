#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "game/Hotfix/GamePlay/SceneConfig/GridActor.h"
#include "game/Package/Pool/VexListItemCache.h"

#include <memory>

class FightActor;

// One target of a bullet: the fighter, its model (which the bullet homes on) and its last known
// position. Pooled.
class BulletTarget {
public:
  GridActorHandle targetFightActor;                   // not owned
  Engine::Handle<Engine::GameObject> targetTransform; // the target's model object
  Engine::Vector3 targetPosition;                     // last known world position

  static BulletTarget* CreateBulletTarget();
  static void Recycle(BulletTarget* bulletTarget);
  static VexListItemCache<std::unique_ptr<BulletTarget>>& bulletTargetCache();

  FightActor* GetTarget() const { return targetFightActor.As<FightActor>(); }
  // Takes the target actor's model object, when both exist.
  void Initialize();
  // Reads the model's world position, while the model exists.
  void Update();
  // Forgets everything and goes back to the pool.
  void Recycle();

private:
  bool mInCache = false; // guards against being pooled twice
};
