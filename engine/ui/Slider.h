#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class GameObject;

// A value between a minimum and a maximum, set by pressing or dragging along the slider's
// rectangle. The fill object's anchors grow with the value; the handle object sits at it.
class Slider : public Selectable, public IDragHandler {
public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  float minValue = 0.0F;
  float maxValue = 1.0F;
  bool wholeNumbers = false;
  Handle<GameObject> fillRect;   // anchors follow the value
  Handle<GameObject> handleRect; // anchored at the value
  UiEvent<float> onValueChanged;

  float Value() const { return mValue; }
  // Clamped to the range (and rounded for whole numbers); raises onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as 0 … 1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  std::string TypeName() const override { return "Slider"; }

protected:
  void Awake() override;

private:
  void SetFromPointer(const PointerEventData& data);
  void UpdateVisuals();
  float Clamp(float value) const;
  float mValue = 0.0F;
};

} // namespace Engine
