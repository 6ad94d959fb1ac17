#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvents.h"

#include <cstdint>
#include <string>

namespace Engine {

class GameObject;
class RectTransform;

// An on-screen stick. Pressing or dragging on its rectangle points it from the centre of its
// base towards the pointer: the direction is that offset over the base's radius, at most
// length 1 (y up); inside the dead zone it reads zero. The knob follows the pointer within the
// range; letting go recentres it. The base is the stick's own rectangle unless a background is
// given; a floating stick moves its background under the thumb where the press begins (a wide
// touch area on the left of the battle screen) and puts it back when let go.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
  enum class JoystickType { Fixed, Floating };

  JoystickType joystickType = JoystickType::Fixed;
  Handle<GameObject> background; // the base ring, a child of the stick; the stick itself when not set
  Handle<GameObject> handle;     // the knob
  float handleRange = 1.0F;      // how far the knob may go, in radii
  float deadZone = 0.0F;         // lengths below this read as zero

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
  RectTransform* BaseRect();
  Vector2 mDirection;
  bool mHeld = false;
  int64_t mPointerId = 0;  // the pointer holding the stick
  Vector2 mBackgroundHome; // where a floating background rests
  bool mMoved = false;     // the floating background left its rest
};

} // namespace Engine
