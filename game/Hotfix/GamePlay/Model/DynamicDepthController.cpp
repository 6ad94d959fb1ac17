/*
 * Rewrites local z from local y on every update: y = 20 gives z = 1.
 */
#include "game/Hotfix/GamePlay/Model/DynamicDepthController.h"

#include "engine/core/Transform.h"

void DynamicDepthController::Update() {
  Engine::Vector3 position = transform().LocalPosition();
  position.z = position.y * yzRate;
  transform().SetLocalPosition(position);
}
