#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvents.h"

#include <string>

namespace Engine {

class GameObject;
class RectTransform;

// A scroll area: dragging (or the mouse wheel) moves the content inside the viewport, which
// usually carries a Mask. Clamped content never leaves a gap at the viewport's edges; content
// smaller than the viewport rests at its top-left. After a drag the content glides on and slows.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
  enum class MovementType { Unrestricted, Clamped };

  Handle<GameObject> content;
  Handle<GameObject> viewport; // the object itself when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135F; // velocity kept after one second of gliding
  float scrollSensitivity = 30.0F; // canvas units per wheel step
  UiEvent<Vector2> onValueChanged; // the normalised position after each move

  // 0 … 1 along each axis: x 0 left edge shown, y 1 top edge shown.
  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  Vector2 Velocity() const { return mVelocity; }
  void StopMovement() { mVelocity = {}; }
  // Moves the content by a canvas-unit offset, clamped as configured.
  void MoveContent(Vector2 delta);

  RectTransform* ViewportRect();
  RectTransform* ContentRect();
  // The content's rectangle in the viewport's local space.
  Rect ContentBoundsInViewport();

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;
  std::string TypeName() const override { return "ScrollRect"; }

protected:
  void LateUpdate() override;

private:
  // How far the content must move to sit within the rules of movementType.
  Vector2 ClampOffset();
  float CanvasScale();

  Vector2 mVelocity; // canvas units per second while gliding
  bool mDragging = false;
  Vector2 mDragMoved; // moved during this frame's drag, for the release velocity
};

} // namespace Engine
