#pragma once
#include "engine/core/Component.h"

#include <functional>

// Pointer presses on a model. Taps on actors are handled by the scene; this stays a hook for models
// that want their own clicks.
class ModelEventListener : public Engine::Component {
public:
  std::function<void()> OnClickEvent;

  // Each writes its debug line; a click also raises OnClickEvent.
  void OnMouseDown();
  void OnMouseUp();
  void OnMouseUpAsButton();
  std::string TypeName() const override { return "ModelEventListener"; }
};
