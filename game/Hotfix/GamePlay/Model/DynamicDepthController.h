#pragma once
#include "engine/core/Component.h"

// Keeps its object's depth following its height on the map, every frame: local z = local y × yzRate.
class DynamicDepthController : public Engine::Component {
public:
  static constexpr float yzRate = 0.05F;
  std::string TypeName() const override { return "DynamicDepthController"; }
  void Update() override;
};
