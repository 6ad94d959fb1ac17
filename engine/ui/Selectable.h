#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/UiEvents.h"

#include <string>

namespace Engine {

class Graphic;

// A control the pointer can press: it tints its target graphic by state (normal, over,
// pressed, not interactable) and ignores the pointer while not interactable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
  Handle<Graphic> targetGraphic; // tinted; the graphic on the object when not set
  Color normalColor = Color::White();
  Color highlightedColor{0.96F, 0.96F, 0.96F, 1.0F};
  Color pressedColor{0.78F, 0.78F, 0.78F, 1.0F};
  Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};

  bool IsInteractable() const { return mInteractable; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return mPressed; }
  bool IsPointerInside() const { return mInside; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

protected:
  void Awake() override;
  void OnDisable() override;
  // The tint for the current state, applied to the target graphic.
  void ApplyTint();

private:
  bool mInteractable = true;
  bool mPressed = false; // the pointer went down on it and has not come up
  bool mInside = false;  // the pointer is over it
};

} // namespace Engine
