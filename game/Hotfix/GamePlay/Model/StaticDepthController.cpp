/*
 * Sets local z from local y once, on waking: y = 40 gives z = 2.
 */
#include "game/Hotfix/GamePlay/Model/StaticDepthController.h"

#include "engine/core/Transform.h"

void StaticDepthController::Awake() {
  Engine::Vector3 position = transform().LocalPosition();
  position.z = position.y * yzRate;
  transform().SetLocalPosition(position);
}
