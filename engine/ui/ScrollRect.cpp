/*
 * Moves a content rectangle inside a viewport in response to drags, wheel steps, direct calls and
 * gliding after release. These paths meet in MoveContent, which shifts the content, corrects it
 * with ClampOffset and then raises onValueChanged. Positions are compared in the viewport's local
 * space, while drag distances are first converted from screen pixels to canvas units. During a
 * drag, LateUpdate turns the distance gathered by OnDrag into a velocity, and after OnEndDrag it
 * spends that velocity as a glide.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* ScrollRect::ViewportRect() {
  GameObject* view = viewport.Get();
  return view != nullptr ? view->GetRectTransform() : gameObject().GetRectTransform();
}

RectTransform* ScrollRect::ContentRect() {
  GameObject* inner = content.Get();
  return inner != nullptr ? inner->GetRectTransform() : nullptr;
}

float ScrollRect::CanvasScale() {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas != nullptr ? canvas->ScaleFactor() : 1.0F;
}

Rect ScrollRect::ContentBoundsInViewport() {
  RectTransform* view = ViewportRect();
  RectTransform* inner = ContentRect();
  if (view == nullptr || inner == nullptr) {
    return {};
  }
  Vector3 corners[4];
  inner->GetWorldCorners(corners);
  // Two opposite corners are enough for the rectangle; the second minus the first gives its size.
  const Vector2 lo = view->InverseTransformPoint(corners[0]).XY();
  const Vector2 hi = view->InverseTransformPoint(corners[2]).XY();
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Measures the correction from the content's present place, so it has to be called after a move.
// For a viewport from 0 to 100 and content from -120 to 80, the right edge falls 20 short and the
// x correction is 20.
Vector2 ScrollRect::ClampOffset() {
  RectTransform* view = ViewportRect();
  if (view == nullptr || ContentRect() == nullptr || movementType == MovementType::Unrestricted) {
    return {};
  }
  const Rect v = view->GetRect();
  const Rect c = ContentBoundsInViewport();
  Vector2 offset;
  // Larger content covers the viewport; smaller content rests at the left and at the top.
  if (c.width <= v.width) {
    offset.x = v.x - c.x;
  } else {
    offset.x =
        c.x > v.x ? v.x - c.x : (c.x + c.width < v.x + v.width ? (v.x + v.width) - (c.x + c.width) : 0.0F);
  }
  const float cTop = c.y + c.height;
  const float vTop = v.y + v.height;
  // Short content is aligned by its top edge because y runs upward; aligning the lower edges would
  // rest it at the bottom.
  if (c.height <= v.height) {
    offset.y = vTop - cTop;
  } else {
    offset.y = cTop < vTop ? vTop - cTop : (c.y > v.y ? v.y - c.y : 0.0F);
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* inner = ContentRect();
  if (inner == nullptr) {
    return;
  }
  if (!horizontal) {
    delta.x = 0.0F;
  }
  if (!vertical) {
    delta.y = 0.0F;
  }
  inner->SetAnchoredPosition(inner->AnchoredPosition() + delta);
  // The move is made first and then corrected. A locked axis gets no correction either, so it
  // stays where it was.
  const Vector2 fix = ClampOffset();
  inner->SetAnchoredPosition(inner->AnchoredPosition() +
                             Vector2{horizontal ? fix.x : 0.0F, vertical ? fix.y : 0.0F});
  onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() {
  RectTransform* view = ViewportRect();
  if (view == nullptr || ContentRect() == nullptr) {
    return {0.0F, 1.0F};
  }
  const Rect v = view->GetRect();
  const Rect c = ContentBoundsInViewport();
  const float spareX = c.width - v.width;
  const float spareY = c.height - v.height;
  // The share of the hidden width that lies left of the viewport: content 300 wide at -50 in a
  // viewport 100 wide at 0 gives 50 / 200 = 0.25. Content that fits reports left and top, which
  // also avoids dividing by zero.
  const float x = spareX > 0.0F ? std::clamp((v.x - c.x) / spareX, 0.0F, 1.0F) : 0.0F;
  const float y = spareY > 0.0F ? std::clamp((v.y - c.y) / spareY, 0.0F, 1.0F) : 1.0F;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* view = ViewportRect();
  RectTransform* inner = ContentRect();
  if (view == nullptr || inner == nullptr) {
    return;
  }
  const Rect v = view->GetRect();
  const Rect c = ContentBoundsInViewport();
  const float spareX = std::max(0.0F, c.width - v.width);
  const float spareY = std::max(0.0F, c.height - v.height);
  // The reverse of NormalizedPosition: with 200 units to spare and a position of 0.25, the
  // content's left edge goes 50 left of the viewport's.
  const float wantX = v.x - std::clamp(position.x, 0.0F, 1.0F) * spareX;
  const float wantY = v.y - std::clamp(position.y, 0.0F, 1.0F) * spareY;
  const bool oldH = horizontal;
  const bool oldV = vertical;
  // MoveContent drops movement on locked axes, so both are opened for this call and restored
  // afterwards. A position set from code thus works on an axis the user cannot drag.
  horizontal = true;
  vertical = true;
  MoveContent({spareX > 0.0F ? wantX - c.x : 0.0F, spareY > 0.0F ? wantY - c.y : 0.0F});
  horizontal = oldH;
  vertical = oldV;
  mVelocity = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::OnBeginDrag(const PointerEventData& /*data*/) {
  mDragging = true;
  mVelocity = {};
  mDragMoved = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  const float scale = CanvasScale();
  // Screen y runs downward, canvas y upward.
  const Vector2 delta{data.delta.x / scale, -data.delta.y / scale};
  // Several drag events can arrive in one frame, so they are summed until LateUpdate reads and
  // clears the total.
  mDragMoved += delta;
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
  mDragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
  // Stops a glide, so that it does not add to the wheel step.
  mVelocity = {};
  // A wheel step away from the user shows what lies above.
  MoveContent({0.0F, -data.delta.y * scrollSensitivity});
}

void ScrollRect::LateUpdate() {
  const float dt = Time::UnscaledDeltaTime();
  if (mDragging) {
    if (dt > 0.0F) {
      // The release speed follows the last frames of the drag, smoothed.
      const Vector2 frameVelocity = mDragMoved / dt;
      // At 60 frames per second each frame counts for about a sixth. Holding the pointer still
      // before release feeds in zeros, so the velocity fades and the content hardly glides.
      mVelocity = Vector2::Lerp(mVelocity, frameVelocity, std::min(1.0F, dt * 10.0F));
    }
    mDragMoved = {};
    return;
  }
  // Below one unit per second on both axes the glide is over.
  if (!inertia || dt <= 0.0F || (std::abs(mVelocity.x) < 1.0F && std::abs(mVelocity.y) < 1.0F)) {
    mVelocity = {};
    return;
  }
  // The power of dt makes the slowing independent of frame rate: at 0.135, two half-second steps
  // keep about 0.367 each, the same as one full second.
  mVelocity = mVelocity * std::pow(decelerationRate, dt);
  const Rect before = ContentBoundsInViewport();
  MoveContent(mVelocity * dt);
  const Rect after = ContentBoundsInViewport();
  // Stopped by an edge: the glide ends there.
  if (std::abs(after.x - before.x) < 1e-4F && std::abs(after.y - before.y) < 1e-4F) {
    mVelocity = {};
  }
}

} // namespace Engine
