/*
 * Derives a world-space box from the object's transform on each query, and is registered with
 * Physics2D only while enabled.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

#include <cmath>

namespace Engine {

OrientedBox BoxCollider2D::WorldBox() const {
  const Transform& t = transform();
  const Vector3 scale = t.LossyScale();
  OrientedBox box;
  box.center = t.TransformPoint(Vector3(mOffset)).XY();
  // A mirrored object has a negative scale; size 2 at scale -3 must still give a half size of 3.
  box.halfSize = {std::fabs(mSize.x * scale.x) * 0.5F, std::fabs(mSize.y * scale.y) * 0.5F};
  box.rotation = t.Rotation();
  return box;
}

float BoxCollider2D::Depth() const {
  return transform().Position().z;
}

void BoxCollider2D::OnEnable() {
  Physics2D::Register(*this);
}
void BoxCollider2D::OnDisable() {
  Physics2D::Unregister(*this);
}

} // namespace Engine
