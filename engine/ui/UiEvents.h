#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <cstdint>

namespace Engine {

class GameObject;

// One pointer (the mouse or a finger) as the event system tells it to the interface. Positions
// are screen pixels (origin top-left, y down), as the input room reports them.
struct PointerEventData {
  int64_t pointerId = 0;           // -1 the mouse, otherwise the finger id
  Vector2 position;                // where the pointer is now
  Vector2 delta;                   // moved since the last frame, screen pixels (y down)
  Vector2 pressPosition;           // where the press began
  bool dragging = false;           // the press moved beyond the drag threshold
  Handle<GameObject> pointerEnter; // the object under the pointer
  Handle<GameObject> pointerPress; // the object that took the press
};

// What a component implements to hear a pointer event. The event goes to the first object,
// from the one hit up through its parents, that has a component of the matching kind.
class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Pressed and released over the same object, without a drag in between.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// Enter and exit go to every handler of the objects the pointer comes onto or leaves.
class IPointerEnterHandler {
public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};
// The mouse wheel over an object; `delta.y` is the wheel's movement (positive: away from the user).
class IScrollHandler {
public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& data) = 0;
};

// A component on a hit object (or one of its parents) that can refuse the hit at a point:
// the pointer then passes through to what lies below.
class IRaycastFilter {
public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace Engine
