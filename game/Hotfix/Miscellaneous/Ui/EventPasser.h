#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvents.h"

#include <string>

// Hands every pointer-down it receives on to the pointer-down handlers of a target object (a
// cover that lets a press reach the control under it).
class EventPasser : public Engine::Component, public Engine::IPointerDownHandler {
public:
  Engine::Handle<Engine::GameObject> target; // whose handlers get the press

  void OnPointerDown(const Engine::PointerEventData& data) override {
    if (target.Get() == &gameObject()) {
      return; // passing to itself would never end
    }
    Engine::EventSystem::Send<Engine::IPointerDownHandler>(
        target.Get(), [&data](Engine::IPointerDownHandler& handler) { handler.OnPointerDown(data); });
  }

  std::string TypeName() const override { return "EventPasser"; }
};
