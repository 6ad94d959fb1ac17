#pragma once

#include "engine/core/Transform.h"

namespace Engine {

// The transform of an interface element: a rectangle placed in its parent's rectangle by
// anchors (normalised corners in the parent, (0,0) lower-left, (1,1) upper-right), a pivot
// (normalised point of its own rectangle that sits at its position), a size delta (its size
// beyond the anchors' span) and an anchored position (the pivot's offset from the anchor
// reference point). Its local x and y follow from these and the parent's rectangle.
class RectTransform : public Transform {
public:
  explicit RectTransform(GameObject& owner) : Transform(owner, true) {}

  Vector2 AnchorMin() const { return mAnchorMin; }
  void SetAnchorMin(Vector2 anchor) { mAnchorMin = anchor; }
  Vector2 AnchorMax() const { return mAnchorMax; }
  void SetAnchorMax(Vector2 anchor) { mAnchorMax = anchor; }
  Vector2 Pivot() const { return mPivot; }
  void SetPivot(Vector2 pivot) { mPivot = pivot; }
  Vector2 SizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(Vector2 size) { mSizeDelta = size; }
  Vector2 AnchoredPosition() const { return mAnchoredPosition; }
  void SetAnchoredPosition(Vector2 position) { mAnchoredPosition = position; }

  // The rectangle in its own local space (the pivot at the origin).
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Sets the size by changing the size delta, keeping the anchors.
  void SetSize(Vector2 size);
  // The corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 (&corners)[4]) const;

protected:
  Vector3 RectLocalPosition() const override;
  void SetRectLocalPosition(Vector3 position) override;

private:
  // The parent's rectangle in its local space (a zero rectangle without a rect parent).
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;

  Vector2 mAnchorMin{0.5F, 0.5F};
  Vector2 mAnchorMax{0.5F, 0.5F};
  Vector2 mPivot{0.5F, 0.5F};
  Vector2 mSizeDelta{100.0F, 100.0F}; // pixels at the design size when anchors coincide
  Vector2 mAnchoredPosition;
  float mDepth = 0.0F; // local z, kept as set
};

} // namespace Engine
