#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <optional>

namespace Engine {

class GameObject;

// A hand on the screen: presses, moves and releases one pointer by injecting the events a real
// mouse or finger would send through Input. Nothing happens at once: the event system reads
// them in the next frame's input phase, as it reads real ones. Positions are screen pixels,
// y down from the top-left, as the input room reports them.
class UiPointer {
public:
  enum class Kind { Mouse, Touch };

  // Touches use this finger id; every finger of a test should have its own.
  explicit UiPointer(Kind kind = Kind::Mouse, int64_t fingerId = 1);

  void Press(Vector2 screen);
  // Moves the pointer (dragging when it is down; the mouse also hovers when it is up).
  void MoveTo(Vector2 screen);
  // Lets go where the pointer is now; nothing when it is not down.
  void Release();

  bool IsDown() const { return mDown; }
  Vector2 Position() const { return mPosition; }
  Kind GetKind() const { return mKind; }

  // The centre of the object's drawn rectangle on screen; none when it is not drawn.
  static std::optional<Vector2> CenterOf(const GameObject& object);
  // A point of the drawn rectangle by fractions of its size from the top-left (0.5, 0.5 is the
  // centre); none when it is not drawn.
  static std::optional<Vector2> PointOf(const GameObject& object, Vector2 fraction);

private:
  void InjectFinger(uint32_t type) const;

  Kind mKind;
  int64_t mFingerId;
  Vector2 mPosition;
  bool mDown = false;
};

} // namespace Engine
