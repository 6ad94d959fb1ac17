/*
 * Adds the effect's own offset to the base: base 20, offset 3 gives 23.
 */
#include "game/Hotfix/Miscellaneous/ParticleAdapter/ParticleOrderController.h"

void ParticleOrderController::SetBaseOrder(int baseOrder) {
  if (Engine::ParticleSystem* particles = particleRenderer.Get()) {
    particles->GetSettings().sortingOrder = baseOrder + relativeOrder;
  }
}
