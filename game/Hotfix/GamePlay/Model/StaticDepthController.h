#pragma once
#include "engine/core/Component.h"

// Gives its object a depth from its height on the map once, when created: local z = local y × yzRate,
// so that objects higher on the map lie further back.
class StaticDepthController : public Engine::Component {
public:
  static constexpr float yzRate = 0.05F;
  std::string TypeName() const override { return "StaticDepthController"; }

protected:
  void Awake() override;
};
