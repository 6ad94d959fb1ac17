#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
}

// The particle systems of an effect or bullet: stops and clears them together.
class ParticleController : public Engine::Component {
public:
  std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystemArray; // set in the asset, or collected

  // Without systems set in the asset, every particle system among the children (inactive ones too).
  void Awake() override;
  // Every system stops emitting; particles in the air live on.
  void Stop();
  // Every system removes its particles.
  void Clear();
  void Play();
  // Drawing-order controllers are not part of this game's effects; the base order is kept for them.
  void SetBaseOrder(int32_t baseOrder) { mBaseOrder = baseOrder; }
  int32_t GetBaseOrder() const { return mBaseOrder; }

  std::string TypeName() const override { return "ParticleController"; }

private:
  int32_t mBaseOrder = 0;
};
