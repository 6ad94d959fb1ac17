#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvents.h"

#include <cstdint>
#include <string>

namespace Engine {

class GameObject;

// An on-screen stick. Pressing or dragging on its rectangle points it from the centre
// towards the pointer: the direction is that offset over the rectangle's radius, at most
// length 1 (y up); inside the dead zone it reads zero. The knob follows the pointer within the
// range; letting go recentres it.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
  Handle<GameObject> handle; // the knob
  float handleRange = 1.0F;  // how far the knob may go, in radii
  float deadZone = 0.0F;     // lengths below this read as zero

  Vector2 Direction() const { return mDirection; }
  float Horizontal() const { return mDirection.x; }
  float Vertical() const { return mDirection.y; }
  bool IsHeld() const { return mHeld; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  std::string TypeName() const override { return "Joystick"; }

protected:
  void OnDisable() override;
  // Follows the held pointer every frame, below the drag threshold too.
  void Update() override;

private:
  void Point(Vector2 screen);
  void PlaceHandle(Vector2 offset);
  Vector2 mDirection;
  bool mHeld = false;
  int64_t mPointerId = 0; // the pointer holding the stick
};

} // namespace Engine
