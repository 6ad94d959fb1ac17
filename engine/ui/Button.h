#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
  std::string TypeName() const override { return "Button"; }
};

} // namespace Engine
