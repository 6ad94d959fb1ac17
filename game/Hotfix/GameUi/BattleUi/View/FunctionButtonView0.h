#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

// A switch button of the battle screen (continuous attack, automatic fight): one of its two state
// objects is shown, the highlight while the switch is on.
class FunctionButtonView0 : public Engine::Component {
public:
  Engine::Handle<Engine::GameObject> normalState;    // shown while off
  Engine::Handle<Engine::GameObject> highlightState; // shown while on

  void SetState(bool on);
  bool IsOn() const { return mOn; }

  std::string TypeName() const override { return "FunctionButtonView0"; }

private:
  bool mOn = false;
};
