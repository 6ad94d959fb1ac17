/*
 * Works out an interface element's rectangle and local position from its anchors, pivot, size
 * delta and the parent's rectangle. Nothing is cached: GetRect and RectLocalPosition ask
 * ParentRect afresh, which climbs the chain of rect parents, so a parent's change shows at the
 * next read.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
  const GameObject* parent = gameObject().Parent();
  const RectTransform* rect = parent != nullptr ? parent->GetRectTransform() : nullptr;
  return rect != nullptr ? rect->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  // The point of the anchors' rectangle that lies under the pivot.
  const Vector2 anchor = mAnchorMin + Vector2::Scale(mAnchorMax - mAnchorMin, mPivot);
  return parent.Min() + Vector2::Scale(anchor, parent.Size());
}

Rect RectTransform::GetRect() const {
  // Anchors at 0 and 1 in a parent 800 wide with a size delta of -20 give 1 * 800 - 20 = 780.
  const Vector2 size = Vector2::Scale(mAnchorMax - mAnchorMin, ParentRect().Size()) + mSizeDelta;
  return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 size) {
  mSizeDelta = size - Vector2::Scale(mAnchorMax - mAnchorMin, ParentRect().Size());
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  const Rect rect = GetRect();
  corners[0] = TransformPoint({rect.x, rect.y, 0.0F});
  corners[1] = TransformPoint({rect.x, rect.y + rect.height, 0.0F});
  corners[2] = TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0F});
  corners[3] = TransformPoint({rect.x + rect.width, rect.y, 0.0F});
}

Vector3 RectTransform::RectLocalPosition() const {
  return Vector3(AnchorReference(ParentRect()) + mAnchoredPosition, mDepth);
}

void RectTransform::SetRectLocalPosition(Vector3 position) {
  // Undoes RectLocalPosition, so the anchors stay and only the offset moves.
  mAnchoredPosition = position.XY() - AnchorReference(ParentRect());
  mDepth = position.z;
}

} // namespace Engine
