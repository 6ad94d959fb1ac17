#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

// A switch drawn open or closed (the drawer's handle, an on/off setting).
class SwitchButtonView0 : public Engine::Component {
public:
  Engine::Handle<Engine::GameObject> openState;  // shown when open
  Engine::Handle<Engine::GameObject> closeState; // shown when closed

  void SetOpenState(bool open);
  void ShowOpenState() { SetOpenState(true); }
  void ShowCloseState() { SetOpenState(false); }
  bool IsOpen() const { return mOpen; }

  std::string TypeName() const override { return "SwitchButtonView0"; }

private:
  bool mOpen = true; // the state last shown
};
