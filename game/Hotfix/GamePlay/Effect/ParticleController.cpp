/*
 * Passes stop, clear and play on to a list of particle systems held by handle. A system destroyed
 * in the meantime reads null and is skipped.
 */
#include "game/Hotfix/GamePlay/Effect/ParticleController.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

void ParticleController::Awake() {
  // A list set in the asset is kept as it is; collecting on top could list a system twice.
  if (!particleSystemArray.empty()) {
    return;
  }
  for (Engine::ParticleSystem* system : gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    particleSystemArray.emplace_back(system);
  }
}

void ParticleController::Stop() {
  for (const auto& system : particleSystemArray) {
    if (Engine::ParticleSystem* live = system.Get()) {
      live->Stop();
    }
  }
}

void ParticleController::Clear() {
  for (const auto& system : particleSystemArray) {
    if (Engine::ParticleSystem* live = system.Get()) {
      live->Clear();
    }
  }
}

void ParticleController::Play() {
  for (const auto& system : particleSystemArray) {
    if (Engine::ParticleSystem* live = system.Get()) {
      live->Play();
    }
  }
}
