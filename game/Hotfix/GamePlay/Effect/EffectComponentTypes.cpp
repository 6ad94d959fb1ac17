/*
 * Fills effect and particle components from prefab fields and registers both readers under their
 * type names. Plain settings are read at once, each with a default to fall back on. References to
 * other components are given as paths and looked up in deferred calls, since the object a path
 * names may not be built yet while fields are being read.
 */
#include "game/Hotfix/GamePlay/Effect/EffectComponentTypes.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/prefab/PrefabRegistry.h"
#include "game/Hotfix/GamePlay/Effect/EffectController.h"
#include "game/Hotfix/GamePlay/Effect/ParticleController.h"

namespace {
void ReadEffect(EffectController& effect, const nlohmann::json& fields, Engine::PrefabContext& context) {
  using namespace Engine::PrefabFields;
  effect.lifeTime = Float(fields, "lifeTime", 0.0F);
  effect.bindBoneName = Text(fields, "bindBoneName");
  // This is the one flag that defaults to true, so an effect is parented under its target unless
  // its prefab says otherwise.
  effect.bindToNode = Bool(fields, "bindToNode", true);
  effect.fadeOut = Bool(fields, "fadeOut", false);
  effect.fadeOutTime = Float(fields, "fadeOutTime", 0.0F);
  effect.startPosition = Bool(fields, "startPosition", false);
  effect.isWorldPosition = Bool(fields, "isWorldPosition", false);
  effect.positionOffset = Vec3(fields, "positionOffset", {});
  effect.startRotation = Bool(fields, "startRotation", false);
  effect.isWorldRotation = Bool(fields, "isWorldRotation", false);
  effect.rotationOffset = Vec3(fields, "rotationOffset", {});
  effect.followPositionX = Bool(fields, "followPositionX", false);
  effect.followPositionY = Bool(fields, "followPositionY", false);
  effect.followPositionZ = Bool(fields, "followPositionZ", false);
  effect.followRotationX = Bool(fields, "followRotationX", false);
  effect.followRotationY = Bool(fields, "followRotationY", false);
  effect.followRotationZ = Bool(fields, "followRotationZ", false);
  effect.followDirection = Bool(fields, "followDirection", false);
  // The path is copied into the deferred call because this local is gone by then. The effect and
  // the context are captured by reference, so both must still exist when the call runs.
  const std::string particlePath = Text(fields, "particleController");
  // An empty path means the effect's own object.
  context.Defer([&effect, &context, particlePath] {
    effect.particleController = context.FindComponent<ParticleController>(particlePath);
  });
}

void ReadParticles(ParticleController& particles, const nlohmann::json& fields,
                   Engine::PrefabContext& context) {
  // Each path gets its own deferred call with its own copy of the string, as the list of texts
  // lives only as long as this loop.
  for (const std::string& path : Engine::PrefabFields::Texts(fields, "particleSystemArray")) {
    context.Defer([&particles, &context, path] {
      // A path without a particle system adds nothing, so no null entry gets into the array from
      // here.
      if (auto* system = context.FindComponent<Engine::ParticleSystem>(path)) {
        particles.particleSystemArray.emplace_back(system);
      }
    });
  }
}
} // namespace

void RegisterEffectComponents() {
  Engine::PrefabRegistry::RegisterType<EffectController>("EffectController", ReadEffect);
  Engine::PrefabRegistry::RegisterType<ParticleController>("ParticleController", ReadParticles);
}
