#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

// Draws a particle effect inside a view a fixed number of orders above the view's canvas.
class ParticleOrderController : public Engine::Component {
public:
  Engine::Handle<Engine::ParticleSystem> particleRenderer; // its own particle system when not set
  int relativeOrder = 0;                                   // orders above the base

  void SetBaseOrder(int baseOrder);

  std::string TypeName() const override { return "ParticleOrderController"; }

protected:
  void Awake() override {
    if (!particleRenderer) {
      particleRenderer = gameObject().GetComponent<Engine::ParticleSystem>();
    }
  }
};
