#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvents.h"

#include <string>

// Raises OnClick when its object is clicked (pressed and released over it).
class MessageEventTrigger : public Engine::Component, public Engine::IPointerClickHandler {
public:
  Engine::UiEvent<> OnClick;

  void OnPointerClick(const Engine::PointerEventData&) override { OnClick.Invoke(); }

  std::string TypeName() const override { return "MessageEventTrigger"; }
};
