/*
 * Registers the component types that the world's prefabs use in one pass behind a function-local
 * flag, so repeated calls return at once.
 */
#include "game/Hotfix/GamePlay/Scene/WorldComponentTypes.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GamePlay/Bullet/BulletComponentTypes.h"
#include "game/Hotfix/GamePlay/Effect/EffectComponentTypes.h"
#include "game/Hotfix/GamePlay/Model/ModelComponentTypes.h"
#include "game/Hotfix/GamePlay/Scene/MapController.h"
#include "game/Hotfix/Miscellaneous/Camera/FocusTarget.h"

void RegisterWorldComponents() {
  static bool registered = false;
  if (registered) {
    return;
  }
  // Set before the registrations, so that a nested call from one of them would return instead of
  // recursing.
  registered = true;
  Engine::RegisterEngineComponents();
  Engine::RegisterAnimationComponents();
  RegisterModelComponents();
  RegisterBulletComponents();
  RegisterEffectComponents();
  MapController::RegisterPrefabType();
  FocusTarget::RegisterPrefabType();
}
